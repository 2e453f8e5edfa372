// The name and picture to show for any user id: a bot's persona, a player's profile, or else a placeholder.
#pragma once

#include "connection/accounts/social_user_info.h"
#include "core/startup/scene_object_singleton.h"
#include "engine/object/containers.h"
#include "services/player/value_types.h"

namespace tidelark {

class SocialUserServiceApi;

class UserInfoManager : public SceneObjectSingleton<UserInfoManager> {
public:
    /// A name and the path of a picture.
    using Persona = Pair<std::string, std::string>;

    static constexpr const char* BotPrefix = "bot:";
    static constexpr const char* UNKNOWN_NAME = "JOHN DOE";
    static constexpr const char* UNKNOWN_IMAGE = "Images/UserPhotoDefault";

    /// Only tournament bots count. They have profiles like players.
    static bool isBot(std::string_view userId);

    void onCreate() override;

    /// A player's name is cut to the display length, and the picture is loaded first. Rejected only for an empty id.
    Task<Ref<SocialUserInfo>> getSocialUserInfoData(const std::string& userId);
    /// Only the tutorial bot and the intro bots have one.
    std::optional<Persona> getBotInfoIfIsBot(std::string_view userId) const;

    void addSocialInfoOverride(const std::string& userId, Ref<SocialUserInfo> info) {
        socialUserInfoOverrides[userId] = std::move(info);
    }
    void removeSocialInfoOverride(const std::string& userId) { socialUserInfoOverrides.erase(userId); }

private:
    void startupInitializer();

    Handle<SocialUserServiceApi> socialUserService;
    std::vector<Persona> introBotsData;
    OrderedMap<std::string, Ref<SocialUserInfo>> socialUserInfoOverrides;
};

} // namespace tidelark
