// The public profile of a player or a bot.
#pragma once

#include <string>

namespace tidelark {

struct SocialUserInfo {
    /// Not on the wire: filled in from the key that the profile was looked up by.
    std::string userId;
    std::string name;
    std::string imageUrl;
    bool celebrity = false;
    std::string frameId;
    std::string guildId;
};

} // namespace tidelark
