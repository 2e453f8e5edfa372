/*
 * Drives the account services over a scripted session, in which the test itself plays the server.
 * A test first writes any stored login state into the preferences, then calls startService(), and
 * only then logs in, links or revokes. Outcomes are read from the returned promises, from the
 * preferences and from the reloads that the shared setup records. The support mails are checked by
 * the exact links handed to the phone's link opener.
 */
#include "connection/accounts/apple/apple_sign_in_service.h"
#include "connection/accounts/zend_service.h"
#include "connection/localization/localization_service.h"
#include "core/localization/loc_manager.h"
#include "tests/connection/loopback_test.h"
#include "tests/connection/scripted_session.h"

namespace tidelark {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Stands in for a social network: both ways of asking resolve at once with the same credentials,
// so linking waits only for the server's answer.
struct SocialProvider : GuestAuthProvider {
    SocialProvider() : GuestAuthProvider(nullptr) {}
    SNID networkType() const override { return SNID::FACEBOOK; }
    bool isSecuredAccountType() const override { return true; }
    Task<Ref<LoginResult>> login(std::string, bool) override {
        return Promise<Ref<LoginResult>>::resolved(makeRef<LoginResult>(credentials, "ann"));
    }
    Task<Ref<AuthCredentials>> getLoggedInCredentials(NetworkIdentity) override {
        return Promise<Ref<AuthCredentials>>::resolved(credentials);
    }

    Ref<AuthCredentials> credentials = makeRef<AuthCredentials>(SNID::FACEBOOK, "ann", "secret");
};

class Accounts : public EstablishedSession {
protected:
    Handle<AuthServiceApi> startService() {
        // The rig registered itself as publisher of this event; it gives that up before the
        // account services are added.
        eventHub().unregisterPublisher<AuthCredentialsUpdatedEvent>(connection);
        setup->providerList.push_back(makeRef<SocialProvider>());
        return addAccountServices(setup);
    }

    Ref<TestAuthSetup> setup = makeRef<TestAuthSetup>();
};

// The stored selection is network 1, but the history knows only network 0. The first auto-login
// therefore fails and writes the selection back as null; the second finds a history without a
// selection and reports LOGGED_OUT, not NEVER_LOGGED_IN.
TEST_F(Accounts, AnOlderStateIsTakenOverAndASelectionWithoutHistoryIsDropped) {
    preferences().setString("old.AuthState",
                            R"({"loginHistory":[{"network":0,"networkUserId":"g"}],"selectedNetwork":1})");
    const auto auth = startService();
    EXPECT_FALSE(preferences().has("old.AuthState"));

    EXPECT_THAT(auth->tryAutoLogin().error().message(), HasSubstr("rejecting auto-login"));
    EXPECT_THAT(preferences().getString("AuthState"), EndsWith(R"("selectedNetwork":null})"));
    EXPECT_EQ(auth->tryAutoLogin().result().code, AutoLoginResponse::Code::LOGGED_OUT);
}

TEST_F(Accounts, AnUnreadableStateIsANewDeviceAndAppleIsRefused) {
    preferences().setString("AuthState", "{no json");
    const auto auth = startService();
    EXPECT_EQ(auth->tryAutoLogin().result().code, AutoLoginResponse::Code::NEVER_LOGGED_IN);
    EXPECT_EQ(auth->login(SNID::APPLE, {}).error().message(), "Unsupported network: APPLE");
    EXPECT_EQ(makeRef<AppleSignInService>(nullptr)->login("someone").error().message(), "Apple sign-in not supported");
}

// A refused link leaves the guest active. An accepted one takes the guest's place in the history,
// which is why its size stays 1 and does not become 2.
TEST_F(Accounts, LinkingANetworkReplacesTheGuestUntilItIsRevoked) {
    const auto auth = startService();
    auth->login(SNID::ANONYMOUS_DEVICE, {}).done();

    const auto refused = auth->connectToNetwork({SNID::FACEBOOK, "ann"});
    answer("ConnectToNetworkCommand", R"({"exception": {"message": "in use"}})");
    EXPECT_TRUE(refused.error().is<NonFatalException>());
    EXPECT_EQ(auth->getActiveNetworkId(), SNID::ANONYMOUS_DEVICE);

    const auto linked = auth->connectToNetwork({SNID::FACEBOOK, "ann"});
    // The token comes from SocialProvider: the test passes only the network and the user id.
    EXPECT_EQ(answer("ConnectToNetworkCommand")["connectCredentials"]["token"], "secret");
    EXPECT_TRUE(linked.isResolved());
    EXPECT_EQ(auth->getActiveNetworkId(), SNID::FACEBOOK);
    EXPECT_EQ(auth->getAuthState()->loginHistory.size(), 1u);

    // The event carries a predicate over identities; this one matches whichever is active, so the
    // login ends and one reload is asked for.
    eventBus().Publish(AuthCredentialsRevokedEvent([](const NetworkIdentity&) { return true; }));
    EXPECT_FALSE(auth->getActiveNetworkId());
    EXPECT_EQ(setup->reloads.size(), 1u);
}

struct EnglishOnly : LocManager {
    const std::vector<Language>& supportedLanguages() const override { return languages; }
    void addInitializer() override {}
    std::vector<Language> languages{{"en", "en"}};
};

struct SupportSetup : IZendServiceSetupData {
    std::string userId() const override { return {}; }
    std::string username() const override { return {}; }
    std::string address() const override { return "help@game.example"; }
    std::string additional() const override { return "a+b"; }
};

TEST_F(Accounts, SupportMailsUsePushedTextsAndInputCannotAddFields) {
    Node::create("Texts")->addComponent<EnglishOnly>();
    const auto localization = makeRef<LocalizationService>();
    push(R"({"type": "LocDataUpdatedMessage", "topic": "localization", "updatedLocData": {"hashCode": 5, "locData": {
        "auth.delete-account.email.subject": "Delete%21", "auth.delete-account.email.body": "{userId},{emailAddress}é"}}})");

    const auto support = makeRef<ZendService>(makeRef<SupportSetup>());
    // The typed address is escaped as a whole: & becomes %26, = becomes %3D and the % of %26
    // becomes %25, giving c%2526d. It thus stays inside the body and cannot start a bcc field. The
    // empty user id is shown as no_player_found.
    support->sendAccountDeletionRequest("a@b.example&bcc=c%26d");
    support->sendHelpRequest();

    EXPECT_THAT(platform().phone.callsOf("LinkOpener.open"),
                ElementsAre(ElementsAre("mailto:help@game.example?subject=Delete!"
                                        "&body=no_player_found,a%40b.example%26bcc%3Dc%2526d"),
                            ElementsAre(EndsWith("%0AuserId%3A%20a%2Bb"))));
}

} // namespace
} // namespace tidelark
