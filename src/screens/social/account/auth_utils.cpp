/*
 * Leads the player through phone verification and reports its errors.
 * `verifyAccountAuthentication` picks the step from the account's current status and returns a
 * promise at once. The same promise travels through the dialog and the start and complete flows,
 * so whichever step ends the matter can settle it. `sendStep` wraps a single service call with an
 * input lock and an error popup.
 */
#include "screens/social/account/auth_utils.h"

#include "core/localization/translate.h"
#include "screens/social/account/ui_account_management_modal_controller.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock.h"

namespace tidelark {

using enum AccountVerificationCode;

std::string AuthUtils::verificationErrorKey(const Ref<AccountVerificationStatus>& status) {
    // A null status is treated as `UNKNOWN` and ends at the default text, so a failed call without
    // a status still gets a message.
    switch (status ? status->statusCode : UNKNOWN) {
    case MAX_SMS_SEND_ATTEMPTS: return "auth.verification.status.max-sms-attempts";
    case MAX_CODE_ATTEMPTS: return "auth.verification.status.max-code-attempts";
    case INCORRECT_CODE: return "auth.verification.status.incorrect-code";
    case VERIFICATION_NOT_STARTED_OR_EXPIRED: return "auth.verification.status.expired";
    case VERIFICATION_IN_PROGRESS_ON_DIFFERENT_NUMBER: return "auth.verification.status.in-progress";
    case INVALID_PHONE_NUMBER: return "auth.verification.status.invalid-number";
    default: return "auth.verification.status.default";
    }
}

void AuthUtils::showAccountVerificationError(const Ref<AccountVerificationStatus>& status) {
    GenericPopup::show(translate("common.alert"), translate(verificationErrorKey(status))).done();
}

// Gives the status from `send`, or null after a failure the player has already been told about, so
// callers must check for null. Key and function are taken by value because the coroutine may
// outlive the caller's arguments.
Task<Ref<AccountVerificationStatus>>
AuthUtils::sendStep(std::string lockKey, std::function<Promise<Ref<AccountVerificationStatus>>()> send) {
    InputLock lock(std::move(lockKey), BusyIndicator::Allowed);
    try {
        co_return co_await send();
    } catch (const std::exception&) {
        // The popup needs the player's input, so the lock cannot wait for the end of the scope.
        lock.release();
        showAccountVerificationError();
    }
    co_return nullptr;
}

namespace {

// The start step gets the promise and a callback that opens the completion step on the same
// screen.
void startFlow(const Handle<UIAccountManagementModalController>& screen, const Ref<AccountVerificationStatus>& status,
               const Promise<>& verified) {
    screen->showStartVerificationFlow(makeRef<StartAccountValidationModalController::LoadData>(
        verified, status, false,
        Action<Ref<CompleteAccountValidationModalController::LoadData>>(
            screen, &UIAccountManagementModalController::showCompleteVerificationFlow)));
}

// Runs detached from its caller, so it holds its own copies of the handle, the status and the
// promise.
Task<> askToVerify(Handle<UIAccountManagementModalController> screen, Ref<AccountVerificationStatus> status,
                   Promise<> verified) {
    GenericModalData dialog{.title = "Account Verification Required",
                            .message = "In order to use this feature we need to verify your account. Would you "
                                       "like to do this now?"};
    dialog.addButton("no", translate("common.cancel")).actionType = GenericButtonData::ActionType::REJECT;
    dialog.addButton("yes", "Verify");
    DialogResult answer;
    try {
        answer = co_await GenericPopup::show(std::move(dialog));
    } catch (const std::exception&) {
        // The caller already holds the promise and nobody awaits this task, so a failure has to be
        // passed on through the promise.
        verified.tryReject(Error::current());
        co_return;
    }
    // Any other answer leaves the feature waiting, as the player may still verify from the account screen.
    if (answer != "yes" || !screen) co_return;
    // Set only after a yes, so a player who turned the dialog down is asked again next time. After
    // a yes, later calls go straight to the start flow.
    AuthUtils::alreadyAskedToVerifyAccountThisSession = true;
    startFlow(screen, status, verified);
}

} // namespace

// Needs a live screen with a status, as neither is checked. The promise may still be pending on
// return: it is resolved here only for an account that is already verified.
Promise<> AuthUtils::verifyAccountAuthentication(const Handle<UIAccountManagementModalController>& accountScreen) {
    const auto status = accountScreen->verificationStatus();
    Promise<> verified;
    if (status->isVerified()) {
        verified.resolve();
    } else if (status->requiresCompleteAccountVerification()) {
        accountScreen->showCompleteVerificationFlow(
            makeRef<CompleteAccountValidationModalController::LoadData>(status, verified, false));
    } else if (status->requiresRecoveryCompleteAccountVerification()) {
        // Differs from the branch above in the last argument, which marks the completion as a
        // recovery.
        accountScreen->showCompleteVerificationFlow(
            makeRef<CompleteAccountValidationModalController::LoadData>(status, verified, true));
    } else if (alreadyAskedToVerifyAccountThisSession) {
        startFlow(accountScreen, status, verified);
    } else {
        askToVerify(accountScreen, status, verified).done();
    }
    return verified;
}

} // namespace tidelark
