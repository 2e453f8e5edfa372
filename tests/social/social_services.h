// The social services on top of a fixture that has the player's, and the game's side of what they ask for.
#pragma once

#include "core/localization/loc_manager.h"
#include "services/player/client_settings.h"
#include "services/player/user_service_api.h"
#include "social/chat/chat_service.h"
#include "social/friends/friend_service.h"
#include "social/links/deep_linking_service.h"
#include "social/links/referral_service.h"
#include "social/messages/user_message_service.h"
#include "social/users/social_user_service.h"

#include <gmock/gmock.h>

namespace tidelark {

// Asks for the logged-in user at each call, so it can be created before the login. Except for
// `getUser`, its methods need a user to be there.
struct TestProfileSetup : ISocialUserServiceSetupData {
    Ref<BelUser> getUser() const override { return loggedInUser(); }
    std::string getUsername() const override { return loggedInUser()->username; }
    void setUsername(std::string name) override { loggedInUser()->username = name; }
    std::string getProfilePicURL() const override { return loggedInUser()->profilePicURL; }
    void setProfilePicURL(std::string url) override { loggedInUser()->profilePicURL = url; }
};

// The game's side of the friend service. Tests change `network` and read `saves` while the service
// holds the same object.
struct TestFriendSetup : IFriendServiceSetupData {
    std::string getCurrentUserId() const override { return loggedInUser()->id; }
    Ref<IUserHasFriendChallengeStats> getUser() const override { return loggedInUser(); }
    std::optional<SNID> getActiveNetworkId() const override { return network; }
    Ref<IFriendServiceClientSettingData> getClientSettings() const override {
        // Settings may be asked for before the login; null then says that there are none.
        return loggedInUser() ? loggedInUser()->clientSettings : nullptr;
    }
    void saveClientSettings() override { ++saves; }

    // Empty until a test picks a network, so by default no social network is active.
    std::optional<SNID> network;
    int saves = 0;
};

struct TestChatSetup : IChatServiceSetupData {
    std::vector<std::string> inGameChatEmojis() const override { return {"smile.png", "frown.png"}; }
    std::vector<AntiSpamParams> chatAntiSpamSettings() const override { return limits; }

    // Read anew at each call, so a test can set limits after the service was added. None apply by
    // default.
    std::vector<AntiSpamParams> limits;
};

// Serves setup interfaces whose one question is the current user. `View` is the part of the user
// that the service may see, and the user must convert to it.
template <class SetupData, class View>
struct TestUserSetup : SetupData {
    Ref<View> getUser() const override { return loggedInUser(); }
};

// `Base` supplies `add` and calls `addServices`; the social services then work the same over a
// scripted session and over the local server. A fixture that overrides `addServices` again must
// call this one, or the handles below stay empty.
template <class Base>
class WithSocialServices : public Base {
protected:
    void addServices() override {
        // `add` belongs to a base that depends on the template parameter, so both `this->` and
        // `template` are needed for it to parse.
        links = this->template add<DeepLinkingServiceApi, DeepLinkingService>();
        chat = this->template add<ChatServiceApi, ChatService>(chatSetup);
        friends = this->template add<FriendServiceApi, FriendService>(friendSetup);
        profiles = this->template add<SocialUserServiceApi, SocialUserService>(makeRef<TestProfileSetup>());
        this->template add<ReferralServiceApi, ReferralService>(
            makeRef<TestUserSetup<IReferralServiceSetupData, IUserHasReferralUserData>>());
        userMessages = this->template add<UserMessageServiceApi, UserMessageService>(
            makeRef<TestUserSetup<IUserMessageServiceSetupData, IUserHasUserMessageData>>());
    }

    /// From now on these are all the texts there are.
    static void useTexts(LocFileData::Texts texts) {
        // Reduces localization to one language and skips the usual initializers, so that no texts
        // but the given ones are loaded.
        struct EnglishOnly : LocManager {
            const std::vector<Language>& supportedLanguages() const override { return languages; }
            void addInitializer() override {}
            std::vector<Language> languages{{"en", "en"}};
        };
        const auto manager = Node::create("Texts")->addComponent<EnglishOnly>();
        manager->applyCurrentUpdatedLocData(makeRef<LocFileData>(std::move(texts), 1));
    }

    // These two setups are members because tests change them after the services have been created;
    // the others have no state to change.
    Ref<TestChatSetup> chatSetup = makeRef<TestChatSetup>();
    Ref<TestFriendSetup> friendSetup = makeRef<TestFriendSetup>();
    Handle<DeepLinkingService> links;
    Handle<ChatService> chat;
    Handle<FriendService> friends;
    Handle<SocialUserService> profiles;
    Handle<UserMessageService> userMessages;
};

// Compares parsed values, so spacing in the expected text does not matter. The actual JSON is
// printed to explain a mismatch.
MATCHER_P(IsJson, text, "") {
    *result_listener << arg.toString();
    return arg == Json::parse(text);
}

// Asks for the error only once the promise is known to be rejected. `message` may be a plain text
// or another matcher.
MATCHER_P(IsRejectedWith, message, "") {
    return arg.isRejected() && testing::ExplainMatchResult(message, arg.error().message(), result_listener);
}

} // namespace tidelark
