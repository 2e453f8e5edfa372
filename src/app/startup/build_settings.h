// The accounts of this build with outside services. A publisher replaces these with its own.
#pragma once

namespace tidelark::BuildSettings {

inline constexpr const char* crashReportingKey = "00000000000000000000000000000000";
inline constexpr const char* facebookAppId = "000000000000000";
/// Until the game data names another.
inline constexpr const char* supportAddress = "support@tidelark.example";

} // namespace tidelark::BuildSettings
