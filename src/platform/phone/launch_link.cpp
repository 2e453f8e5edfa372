/*
 * Reads the link from the platform's settings on every call.
 */
#include "platform/phone/launch_link.h"

#include "platform/platform.h"

namespace tidelark {

std::string LaunchLink::address() const {
    return platform().settings.launchLink;
}

} // namespace tidelark
