// The desktop's stand-in for Facebook: whoever sits at the desktop says who they are on it, and the stand-in signs a
// token for that person with a key that it shares with the local server, which checks the token in place of Facebook.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tidelark::facebook_stand_in {

inline constexpr std::int64_t TOKEN_LIFE_SECONDS = 60LL * 24 * 3600;

/// The same name, in any letter case or spacing, is the same person on every device.
std::string userIdOf(std::string_view name);
std::string tokenFor(std::string_view key, std::string_view userId, std::int64_t expiresAtUnixSeconds);
/// When the token runs out, if it is one that the stand-in gave to that user with that key.
std::optional<std::int64_t> expiryOf(std::string_view key, std::string_view userId, std::string_view token);

} // namespace tidelark::facebook_stand_in
