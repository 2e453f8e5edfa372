/*
 * Reads the uptime from the system's boot clock, sleep included, and the language from the phone's
 * device service, with dashes for underscores, so "en_US" becomes "en-US".
 */
#include "core_shelf/device_info.h"

#include "platform/phone/device.h"

#include <algorithm>
#include <ctime>

namespace tidelark::Tarsel {

std::int64_t SystemTime::UptimeSinceBoot() {
    timespec uptime{};
    clock_gettime(CLOCK_BOOTTIME, &uptime);
    return std::int64_t(uptime.tv_sec) * 1000;
}

std::string DeviceInfo::GetSystemLanguage() {
    auto language = phone<Device>().language();
    std::ranges::replace(language, '_', '-');
    return language;
}

} // namespace tidelark::Tarsel
