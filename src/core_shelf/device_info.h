// What the device says of itself, as the shared library asks it.
#pragma once

#include <cstdint>
#include <string>

namespace tidelark::Tarsel {

namespace SystemTime {
/// In milliseconds, to the whole second.
std::int64_t UptimeSinceBoot();
} // namespace SystemTime

namespace DeviceInfo {
std::string GetSystemLanguage();
} // namespace DeviceInfo

} // namespace tidelark::Tarsel
