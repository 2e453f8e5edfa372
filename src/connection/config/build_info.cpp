/*
 * Supplies the TIDELARK_REVISION macro through a function, so the header does without it.
 */
#include "connection/config/build_info.h"

namespace tidelark {

std::string BuildInfo::gitHash() {
    return TIDELARK_REVISION;
}

} // namespace tidelark
