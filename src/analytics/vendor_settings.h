// The keys and ids of vendors' accounts. None is in the source: each comes from the environment.
#pragma once

#include <cstdlib>
#include <string>

namespace tidelark {

/// The value of TIDELARK_<name>, or empty. Never log it.
inline std::string vendorSetting(const std::string& name) {
    const char* value = std::getenv(("TIDELARK_" + name).c_str());
    return value ? value : "";
}

} // namespace tidelark
