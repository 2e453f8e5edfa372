// The game's player and game data, in the narrow forms in which the social services ask for them.
#pragma once

#include "services/player/client_settings.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "social/chat/chat_service.h"
#include "social/friends/friend_service.h"
#include "social/links/referral_service.h"
#include "social/messages/user_message_service.h"
#include "social/users/social_user_service.h"

namespace tidelark {

/// Both lists are empty until the game data has arrived.
class GameChatServiceSetupData final : public IChatServiceSetupData {
public:
    std::vector<std::string> inGameChatEmojis() const override;
    std::vector<AntiSpamParams> chatAntiSpamSettings() const override;
};

// Reading and saving both go through userSettingData, so a change made to the object from
// getClientSettings is part of the next save, as long as the same user stays logged in.
class GameFriendServiceSetupData final : public IFriendServiceSetupData {
public:
    std::string getCurrentUserId() const override { return getService<UserServiceApi>()->getUserId(); }
    Ref<IUserHasFriendChallengeStats> getUser() const override { return loggedInUser(); }
    std::optional<SNID> getActiveNetworkId() const override;
    Ref<IFriendServiceClientSettingData> getClientSettings() const override { return userSettingData(); }
    // The task isn't returned, so the friend service can't wait for the update or learn how it
    // ended.
    void saveClientSettings() override { getService<UserServiceApi>()->updateClientSettings(userSettingData()).done(); }

    // Null while nobody is logged in.
    static Ref<ClientSettings> userSettingData();
};

// The methods for name and picture read straight through the logged-in user and need one to be
// there. Before login, getUser is the one to ask.
class GameSocialUserServiceSetupData final : public ISocialUserServiceSetupData {
public:
    Ref<BelUser> getUser() const override { return loggedInUser(); }
    std::string getUsername() const override { return loggedInUser()->username; }
    // Changes the user object in memory; nothing here sends the new name on to the server.
    void setUsername(std::string username) override { loggedInUser()->username = std::move(username); }
    std::string getProfilePicURL() const override { return loggedInUser()->profilePicURL; }
    void setProfilePicURL(std::string url) override { loggedInUser()->profilePicURL = std::move(url); }
};

// The referral service sees the logged-in user through the one interface it needs, so there is no
// second copy to keep in step.
class GameReferralServiceSetupData final : public IReferralServiceSetupData {
public:
    Ref<IUserHasReferralUserData> getUser() const override { return loggedInUser(); }
};

class GameUserMessageServiceSetupData final : public IUserMessageServiceSetupData {
public:
    Ref<IUserHasUserMessageData> getUser() const override { return loggedInUser(); }
};

} // namespace tidelark
