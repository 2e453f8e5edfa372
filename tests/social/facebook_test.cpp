/*
 * Drives the Facebook login provider and service with a scripted SDK on one side and the game's
 * answers on the other. A test scripts the SDK, publishes the auth configuration, then logs in,
 * invites or logs out, and checks results, dialog counts and server commands. Provider and service
 * share one `GameSide`, and the configuration has to be published before `init` can succeed. The
 * scripted SDK answers within the call, except for its start-up, so results can often be read
 * without running a frame.
 */
#include "engine/async/combinators.h"
#include "social/facebook/device_facebook_service.h"
#include "social/facebook/facebook_auth_provider.h"
#include "social/facebook/facebook_service.h"
#include "tests/services/player_session.h"
#include "tests/social/social_services.h"

namespace tidelark {
namespace {

using testing::ElementsAre;

struct ScriptedSdk : FacebookSdk {
    bool isInitialized() const override { return started; }
    // Only stores the callback. To end the start-up a test sets `started` and then calls
    // `finishStartUp` itself.
    void initialize(const std::string&, std::function<void()> onFinished) override { finishStartUp = onFinished; }
    bool isLoggedIn() const override { return token.has_value(); }
    std::optional<AccessToken> currentAccessToken() const override { return token; }
    void logOut() override { token.reset(); }
    void logInWithReadPermissions(const std::vector<std::string>&, OnAnswer onAnswer) override {
        ++dialogs;
        // The token is in place before the answer goes out, so a callback that asks `isLoggedIn`
        // gets true. A cancelled or failed dialog leaves the previous token as it was.
        if (!dialogAnswer.cancelled && dialogAnswer.error.empty()) token = {"f1", "secret", 86'400};
        onAnswer(dialogAnswer);
    }
    void graphRequest(const std::string& path, const Fields&, OnAnswer onAnswer) override {
        // A path missing from `graph` is answered with an error, so a test must add the exact
        // path, query included.
        onAnswer(graph.contains(path) ? Answer{.json = graph[path]} : Answer{.error = "404"});
    }
    // Shares `dialogAnswer` with the login dialog but is not counted in `dialogs`.
    void showAppRequestDialog(const AppRequest&, OnAnswer onAnswer) override { onAnswer(dialogAnswer); }

    bool started = true;
    std::function<void()> finishStartUp;
    std::optional<AccessToken> token;
    Answer dialogAnswer;
    int dialogs = 0;
    std::map<std::string, std::string> graph{{"/f1", "{}"}, {"/f1/picture", R"({"data": {"url": "f1.png"}})"}};
};

struct GameSide : IFacebookServiceSetupData, IAuthProviderSetupData {
    std::string FacebookAppId() const override { return "app"; }
    Ref<AuthState> getAuthState() const override { return authState; }
    Task<Ref<AuthCredentials>> upgradeAuthCredentials(Ref<AuthCredentials> credentials) override {
        // Changes the object it was given and passes the same reference on, so every holder of
        // that object sees the new token.
        credentials->token += "-upgraded";
        return Promise<Ref<AuthCredentials>>::resolved(credentials);
    }
    void postSocialFlowAnalytics(const std::vector<std::string>&) override {}
    void postClickInviteFriendAnalytics() override {}
    Task<> serverLog(const std::string&) override { return Promise<>::resolved(); }
    void updateAuthCredentials(Ref<AuthCredentials>) override {}
    Task<bool> checkNetworkIdentityAvailable(SNID, std::string id) override {
        return Promise<bool>::resolved(id == "f1");
    }

    Ref<AuthState> authState = makeRef<AuthState>();
};

class Facebook : public WithSocialServices<PlayerSession> {
protected:
    // Reads `game`, so it can only run once the fixture's members are built.
    void addServices() override {
        WithSocialServices::addServices();
        facebook = add<FacebookServiceApi, FacebookService>(game);
    }
    static void configure(bool secondary) {
        eventBus().Publish(AuthServiceConfiguredEvent(makeRef<AuthConfig>(secondary)));
    }
    static ScriptedSdk& scriptSdk() { return platform().phone.replace<FacebookSdk, ScriptedSdk>(); }

    // Declared before `provider`, whose initializer uses it.
    Ref<GameSide> game = makeRef<GameSide>();
    Ref<FacebookAuthProvider> provider = makeRef<FacebookAuthProvider>(game);
    Handle<FacebookService> facebook;
};

TEST_F(Facebook, OnTheDesktopItStartsAtOnceAndALoginFails) {
    EXPECT_THROW(provider->init().done(), Exception);
    configure(false);
    EXPECT_TRUE(provider->init().isResolved());
    EXPECT_THAT(provider->login("", true),
                IsRejectedWith("Facebook login error: 'FacebookService:finishLogin - failed. "
                               "Not logged in. loginType = FullLogin'"));
    EXPECT_TRUE(friends->getEnabledSocialNetworks().empty());
}

TEST_F(Facebook, TheDialogIsShownOnlyWithoutAWorkingLogin) {
    auto& sdk = scriptSdk();
    configure(false);
    sdk.dialogAnswer.cancelled = true;
    // The cancelled dialog grants no token but still counts as the first of `dialogs`.
    EXPECT_TRUE(provider->login("", true).error().is<NonFatalException>());

    sdk.dialogAnswer = {};
    const auto result = provider->login("", true).result();
    EXPECT_EQ(result->primaryCredentials->token, "secret");
    EXPECT_EQ(result->secondaryToken, "secret-upgraded");
    // 86'400 seconds after the epoch is one day, hence 2 January 1970 with the day written first.
    EXPECT_EQ(facebook->getLoggedInUser()->expirationTimeStamp, "02/01/1970 00:00:00");

    const auto info = await(provider->getNetworkUserInfo());
    // The graph answers `/f1` with an object that has no name, so the full name here is a default.
    EXPECT_EQ(info->fullName + " " + info->imageUrl, "JOHN DOE f1.png");
    EXPECT_TRUE(info->networkIdentityAvailable);
    // One cancelled and one successful dialog; reading the user's info opened none.
    EXPECT_EQ(sdk.dialogs, 2);
    EXPECT_TRUE(provider->getLoggedInCredentials({SNID::FACEBOOK, "f2"}).isRejected());

    // This token is far from expiring, but the graph knows no such user. The login has to notice
    // that and show a third dialog, which puts the token of `f1` in its place.
    sdk.token = {"revoked", "stale", INT64_MAX};
    EXPECT_EQ(await(provider->login("", true))->networkUserId, "f1");
    EXPECT_EQ(sdk.dialogs, 3);
}

TEST_F(Facebook, FriendsReachTheFriendServiceUntilLogoutWhichClearsTheStoredToken) {
    // The friend has no name, which is why `UNKNOWN` is expected below.
    scriptSdk().graph["/me/friends?fields=name,id,picture&limit=200"] = R"({"data": [{"id": "f2"}]})";
    friendSetup->network = SNID::FACEBOOK;
    configure(false);
    await(provider->login("", true));
    EXPECT_EQ(await(friends->getSocialNetworkFriends()).at(0).name(), "UNKNOWN");

    CommonFacebookService::saveFacebookSettings("secret", {}, "f1");
    EXPECT_EQ(CommonFacebookService::loadFacebookTokenString(), "secret");
    // The token can be loaded, yet it is not stored under this plain key.
    EXPECT_FALSE(preferences().has("FBaccessToken"));
    await(provider->logout());
    EXPECT_FALSE(CommonFacebookService::loadFacebookTokenString());
    EXPECT_EQ(CommonFacebookService::loadFacebookUserId(), "");
    EXPECT_TRUE(await(friends->getSocialNetworkFriends()).empty());
}

TEST_F(Facebook, EveryInviteSettlesAndOnlyAListOfRecipientsIsReferred) {
    auto& sdk = scriptSdk();
    configure(false);
    // Each of these answers names no recipient. The invite must still settle, as a cancellation,
    // and not stay pending.
    for (const char* nobody : {"", "{}", R"({"to": []})", R"({"to": ""})"}) {
        sdk.dialogAnswer.json = nobody;
        EXPECT_EQ(outcomeOf(facebook->inviteFriends()).result().message(), "User Cancelled") << nobody;
    }
    sdk.dialogAnswer.json = R"({"to": "a,b,c"})";
    EXPECT_THAT(facebook->inviteFriends().result(), ElementsAre("a", "b", "c"));
    // The number 5 becomes the text "5". The first `ReferUsersCommand` found below holds these
    // two, which shows that the comma-separated recipients above were returned but not referred.
    sdk.dialogAnswer.json = R"({"to": ["d", 5]})";
    facebook->inviteFriends().done();
    EXPECT_THAT(answer("ReferUsersCommand"), IsJson(R"({"userIdsReferred": ["d", "5"]})"));
}

TEST_F(Facebook, ATrackingAnswerWaitsForTheSdk) {
    auto& sdk = scriptSdk();
    sdk.started = false;
    configure(false);
    // Arrives while the SDK is still starting, so it has to be held back. The single "true" at the
    // end is this answer; the later `Restricted` adds no call.
    phone<AppTracking>().deliverAnswer(AppTrackingStatus::Authorized);
    EXPECT_TRUE(provider->init().isPending());
    sdk.started = true;
    sdk.finishStartUp();
    phone<AppTracking>().deliverAnswer(AppTrackingStatus::Restricted);
    EXPECT_TRUE(provider->init().isResolved());
    EXPECT_THAT(platform().phone.callsOf("FacebookSdk.setAdvertiserTrackingEnabled"), ElementsAre(ElementsAre("true")));
}

TEST_F(Facebook, TheBackupLogsInFromTheHistoryAndOnlyAsThatUser) {
    // The second configuration does not turn the backup off again: the login below still looks in
    // the history.
    configure(true);
    configure(false);
    EXPECT_THAT(provider->login("", true), IsRejectedWith("Facebook login error: 'No valid FB logins found'"));

    // Only the entry of the Facebook network may be used; the guest's token "other" must not turn
    // up.
    game->authState->loginHistory = {makeRef<LoginInfo>(LoginInfo{SNID::ANONYMOUS_DEVICE, "guest", {}, "other"}),
                                     makeRef<LoginInfo>(LoginInfo{SNID::FACEBOOK, "f1", {}, "issued"})};
    await(provider->login("", true));
    EXPECT_EQ(provider->getLoggedInCredentials({SNID::FACEBOOK, "f1"}).result()->token, "issued");
    EXPECT_TRUE(provider->getLoggedInCredentials({SNID::FACEBOOK, "f2"}).isRejected());
    EXPECT_TRUE(provider->isLoggedIn(""));
    EXPECT_TRUE(platform().phone.callsOf("FacebookSdk.initialize").empty());
}

} // namespace
} // namespace tidelark
