// What this build of the client is, as it tells the servers.
#pragma once

#include <fmt/format.h>

#include <string>

namespace tidelark::BuildInfo {

inline constexpr int majorVersion = 1;
inline constexpr int minorVersion = 2;
inline constexpr int patchVersion = 1;
inline constexpr int buildNumber = 394623;
inline constexpr const char* bundleName = "com.belvane.tidelarka";
/// The servers know the game only as a phone game, whatever it runs on.
inline constexpr const char* clientOs = "android";

/// The source revision at which the build was configured: 40 hexadecimal digits.
std::string gitHash();

inline std::string clientVersion() {
    return fmt::format("{}.{}.{}.{}", majorVersion, minorVersion, patchVersion, buildNumber);
}

} // namespace tidelark::BuildInfo
