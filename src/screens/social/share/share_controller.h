// Taking the player out of the game: the share sheet for an invitation, and the game's pages elsewhere.
#pragma once

#include "core/startup/needs.h"
#include "engine/object/containers.h"
#include "engine/scene/component.h"

namespace tidelark {

class FriendServiceApi;
class UserServiceApi;

class ShareController : public Component {
public:
    void launchShareModal(const std::string& analyticFrom, const std::string& subject, const std::string& msg);
    /// Sends nothing without a user service or a player.
    static void sendAnalyticsInviteShare(const Handle<UserServiceApi>& users, const std::string& analyticFrom,
                                         const std::string& platform, bool isExternal);

private:
    DESCRIBED;

    Needs<FriendServiceApi> friendService;
    Needs<UserServiceApi> userService;
};

class CommunityRow : public Component {
public:
    void onStart() override;

    void onTwitter() { open("twitterURL"); }
    void onYoutube() { open("youtubeURL"); }
    void onFacebook() { open("facebookURL"); }
    void onDiscord() { open("discordURL"); }
    void onReddit() { open("redditURL"); }
    void onInstagram() { open("instagramURL"); }

private:
    DESCRIBED;

    void open(const std::string& key) const;

    OrderedMap<std::string, std::string> _settings;
};

} // namespace tidelark
