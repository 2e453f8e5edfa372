// A guest's account, against the real local server.
#include "connection/accounts/deletion_service.h"
#include "connection/localization/localization_service.h"
#include "engine/strings/strings.h"
#include "server/accounts/phone_verification.h"
#include "tests/connection/loopback_test.h"

namespace tidelark {
namespace {

using enum AccountVerificationCode;
using Code = AutoLoginResponse::Code;
using testing::HasSubstr;
using testing::Not;

// Each test plays one or more runs of the game against one server, with start() beginning each
// run. What must survive a run lies in the preferences or in the server's data folder.
class GuestAccount : public LoopbackTest {
protected:
    // textedCode() reads from this same folder, so the server has to write its messages there.
    GuestAccount() { serverOptions.dataFolder = testPlatform.folder.path() / "server"; }

    /// Logs in as the game does.
    Code start() {
        // The order matters: the old game goes first, then the services are added and initialised,
        // and only then is auto-login tried. Each call replaces auth.
        restartGame();
        auth = addAccountsAndConnection();
        waitFor(auth->init());
        const auto code = waitFor(auth->tryAutoLogin()).code;
        // A guest login follows unless auto-login succeeded, yet the code returned is still that
        // of the auto-login. A test can thus see LOGGED_OUT and be connected all the same.
        if (code != Code::LOGGED_IN) waitFor(auth->login(SNID::ANONYMOUS_DEVICE, {}));
        EXPECT_TRUE(pumpUntil([&] { return connected(); }));
        return code;
    }

    std::string textedCode() const { return trim(readFile(serverOptions.dataFolder / server::TEXT_MESSAGE_FILE)); }
    static std::string token() { return preferences().getString("GUEST_CREDENTIALS"); }
    DeletionState deletionState() { return waitFor(deletion->getUserDeletionStatus())->state; }

    Handle<AuthServiceApi> auth;
    Ref<DeletionService> deletion = makeRef<DeletionService>();
};

TEST_F(GuestAccount, ASecondStartIsTheSameGuestAndNoLogShowsItsToken) {
    EXPECT_EQ(start(), Code::NEVER_LOGGED_IN);
    EXPECT_EQ(deletionState(), DeletionState::NONE);
    // The pending deletion is kept with the account, so finding it after the restart shows that
    // the second login reached the same guest.
    waitFor(deletion->requestUserDeletion());

    EXPECT_EQ(start(), Code::LOGGED_IN);
    EXPECT_EQ(deletionState(), DeletionState::PENDING);
    waitFor(deletion->cancelUserDeletionRequest());
    EXPECT_EQ(deletionState(), DeletionState::NONE);

    const auto credentials = makeRef<AuthCredentials>(SNID::ANONYMOUS_DEVICE, token(), token());
    EXPECT_EQ(waitFor(auth->upgradeAuthCredentials(credentials))->token, token());
    // Nobody has linked that identity yet.
    EXPECT_TRUE(waitFor(auth->checkNetworkIdentityAvailable(SNID::FACEBOOK, "someone")));
    EXPECT_FALSE(waitFor(makeRef<LocalizationService>()->startLocDataSubscription("de", 0)));

    waitFor(auth->logout(false));
    EXPECT_EQ(start(), Code::LOGGED_OUT);
    EXPECT_THAT(wholeLog(), Not(HasSubstr(token())));
}

TEST_F(GuestAccount, AVerifiedNumberRecoversTheAccountOnAnotherDevice) {
    start();
    auth->setUserAccountVerificationStatus("7", NOT_VERIFIED);
    EXPECT_FALSE(auth->isAccountSecured());
    waitFor(deletion->requestUserDeletion()); // Marks the account.
    // A number that is too short is refused at once; the next one moves the verification to
    // IN_PROGRESS and has a code texted.
    EXPECT_EQ(waitFor(auth->startVerification("+48", "1"))->statusCode, INVALID_PHONE_NUMBER);
    EXPECT_EQ(waitFor(auth->startVerification("+48", "600 100 200"))->statusCode, IN_PROGRESS);

    // The verification outlives a restart: the number is still known as it was typed, and a wrong
    // code does not prevent the right one from being accepted afterwards.
    start();
    auth->setUserAccountVerificationStatus("7", IN_PROGRESS);
    EXPECT_EQ(auth->getUserAccountVerificationStatus()->phoneNumber, "600 100 200");
    EXPECT_EQ(waitFor(auth->completeVerification("wrong"))->statusCode, INCORRECT_CODE);
    EXPECT_TRUE(waitFor(auth->completeVerification(textedCode()))->isVerified());
    EXPECT_FALSE(preferences().has("AccountVerificationStatus_7"));

    const std::string otherDevice = "0e4e2dec1ce0f0a0e4e2dec1ce0f0a00"; // Another device's token.
    // Set before start(), so that the game logs in with this token and gets an account without a
    // pending deletion.
    preferences().setString("GUEST_CREDENTIALS", otherDevice);
    start();
    EXPECT_EQ(deletionState(), DeletionState::NONE);
    // The number matches although it was verified with spaces, as 600 100 200.
    EXPECT_TRUE(waitFor(auth->startRecovery("+48", "600100200"))->requiresRecoveryCompleteAccountVerification());
    EXPECT_TRUE(waitFor(auth->completeRecovery(textedCode()))->isVerified());
    // Recovery keeps the token this device had before under a key of its own.
    EXPECT_EQ(preferences().getString("ORIGINAL_GUEST_CREDENTIALS"), otherDevice);

    start();
    // PENDING is the mark set in the first run, so this login has reached the recovered account.
    EXPECT_EQ(deletionState(), DeletionState::PENDING);
    EXPECT_EQ(waitFor(auth->unverifyAccount())->statusCode, NOT_VERIFIED);
    EXPECT_THAT(wholeLog(), Not(HasSubstr(token())));
}

} // namespace
} // namespace tidelark
