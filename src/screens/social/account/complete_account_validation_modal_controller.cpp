/*
 * Checks the length of a typed code, sends it as a recovery or a verification depending on the
 * load data, and on success settles the caller's promise and then reloads the game or closes the
 * screen. setup has to come first, since the button handlers do nothing without load data. The
 * status inside that data supplies the phone number and the expiry time to the resend and no-code
 * paths. A ping subscription drives the countdown, and it ends when the time is over, the code is
 * accepted or setup runs again.
 */
#include "screens/social/account/complete_account_validation_modal_controller.h"

#include "connection/accounts/auth_service_api.h"
#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "engine/text/text_input.h"
#include "engine/ui/layout/layout.h"
#include "screens/social/account/auth_utils.h"
#include "screens/social/account/ui_account_management_modal_controller.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/recovery/reload_manager.h"
#include "ui_toolkit/text/time_util_formatter.h"

#include <cmath>

namespace tidelark {

DESCRIBE(CompleteAccountValidationModalController::StateEvents) {
    FIELDS(onStateDID_NOT_RECEIVE_WAIT, onStateDID_NOT_RECEIVE_ENTER_NEW_NUMBER, onSetSubmitBtnInteractable_FALSE,
           onSetSubmitBtnInteractable_TRUE);
}

DESCRIBE(CompleteAccountValidationModalController::DataEvents) {
    FIELDS(OnSubmitInstructions, OnPhoneNumberSentTo, OnNewNumberCountdown, OnTimer, OnTitle, OnInputFieldPlaceHolder);
}

DESCRIBE(CompleteAccountValidationModalController, Component) {
    FIELDS(stateEvents, dataEvents, codeInputField);
    METHODS(onSubmitClicked, onResendCodeClicked, onNoCodeReceivedClicked);
    NEEDS(authService);
}

using enum AccountVerificationCode;

// The division drops the odd seconds and the added one makes up for them, so the wait is never
// understated: 125 s give 2 + 1 = 3 minutes.
int CompleteAccountValidationModalController::minutesToWait(int remainingSeconds) {
    return remainingSeconds / 60 + 1;
}

void CompleteAccountValidationModalController::setup(Ref<LoadData> setupData) {
    loadData = std::move(setupData);
    accountManagementController = node()->getComponent<UIAccountManagementModalController>();
    // A countdown left over from an earlier setup would otherwise go on against the new expiry
    // time.
    stopTimer();

    const auto showSubmittable = [this](const std::string& code) {
        if (int(code.size()) == codeLength) stateEvents.onSetSubmitBtnInteractable_TRUE();
        else stateEvents.onSetSubmitBtnInteractable_FALSE();
    };
    if (codeInputField) {
        codeInputField->setText("");
        // setup can run again on the same component, and the flag keeps the handler from being
        // connected twice.
        if (!std::exchange(listensToCode, true)) codeInputField->onValueChanged.connect(this, showSubmittable);
    }
    // On the first setup the field is cleared before the handler is connected, so the button's
    // state has to be set here outright.
    stateEvents.onSetSubmitBtnInteractable_FALSE();

    const bool recovers = recoversAccount();
    dataEvents.OnTitle(translate(recovers ? "verification.complete-title" : "auth.completeVerification.title"));
    dataEvents.OnSubmitInstructions(
        translate(recovers ? "auth.verification.recover-instructions" : "auth.verification.verify-instructions"));
    dataEvents.OnInputFieldPlaceHolder(translate("auth.completeVerification.placeholder"));
}

void CompleteAccountValidationModalController::onSubmitClicked() {
    if (!loadData) return;
    const auto code = codeInputField ? codeInputField->text() : std::string();
    // The enter key reaches here too, past the button's state and the input lock.
    if (int(code.size()) != codeLength || requestUnderWay) return;
    submitCode(code).done();
}

Task<> CompleteAccountValidationModalController::submitCode(std::string code) {
    // A local reference keeps this request on the data it began with, even if setup replaces
    // loadData during the wait.
    const auto data = loadData;
    requestUnderWay = true;
    // The lambda refers to locals of this coroutine, which live through the wait. It moves the
    // code out, so it must be called no more than once.
    const auto status = co_await AuthUtils::sendStep(lockKey, [&] {
        return data->recoverAccount ? authService->completeRecovery(std::move(code))
                                    : authService->completeVerification(std::move(code));
    });
    requestUnderWay = false;
    // No status means that the step failed and sendStep has already shown the alert, so nothing
    // more is shown here.
    if (!status || !alive()) co_return;
    if (status->statusCode != VERIFIED) {
        // A wrong code is typed again from the start.
        if (codeInputField) codeInputField->setText("");
        AuthUtils::showAccountVerificationError(status);
        co_return;
    }
    // Stopped before the popup is awaited, or a ping could still switch the panel's state behind
    // it.
    stopTimer();
    co_await GenericPopup::show(
        translate("auth.verification.success-title"),
        translate(data->recoverAccount ? "auth.verification.success-recover" : "auth.verification.success-verify"));
    // The caller goes on only after the popup's wait is over. A recovery offered for a number
    // already in use carries no promise.
    if (data->promise) data->promise->tryResolve();
    if (data->recoverAccount) ReloadManager::reloadNextFrame("Reloading due to account recovery");
    else if (accountManagementController) accountManagementController->Dismiss();
}

void CompleteAccountValidationModalController::onResendCodeClicked() {
    if (loadData && loadData->status) resendCode().done();
}

Task<> CompleteAccountValidationModalController::resendCode() {
    const auto data = loadData;
    const auto countryCode = data->status->countryCode, phoneNumber = data->status->phoneNumber;
    const auto status = co_await AuthUtils::sendStep(lockKey, [&] {
        return data->recoverAccount ? authService->startRecovery(countryCode, phoneNumber)
                                    : authService->startVerification(countryCode, phoneNumber);
    });
    if (!status || !alive()) co_return;
    if (status->statusCode == IN_PROGRESS || status->statusCode == ACCOUNT_RECOVERY_IN_PROGRESS) {
        // The status object is shared with the flow that opened this panel, so the new code is
        // written into it and the object is not replaced.
        data->status->statusCode = status->statusCode;
        GenericPopup::show("CODE RESENT", translate("auth.verification.resent-body")).done();
    } else {
        AuthUtils::showAccountVerificationError(status);
        stateEvents.onStateDID_NOT_RECEIVE_ENTER_NEW_NUMBER();
    }
}

void CompleteAccountValidationModalController::onNoCodeReceivedClicked() {
    if (!loadData || !loadData->status) return;
    const auto& status = *loadData->status;
    dataEvents.OnPhoneNumberSentTo("(" + status.countryCode + ") " + status.phoneNumber);
    // Cut toward zero: 0.9 s gives 0 and counts as over, while 1.9 s gives 1 and still shows the
    // wait.
    const int seconds = int(std::trunc(remaining().totalSeconds()));
    if (seconds < 1) {
        stopTimer();
        stateEvents.onStateDID_NOT_RECEIVE_ENTER_NEW_NUMBER();
    } else {
        // Fills in the time at once, since the next ping may be a moment away.
        updateTimer();
        dataEvents.OnNewNumberCountdown(
            translate("auth.verification.wrong-number", {{"time", std::to_string(minutesToWait(seconds))}}));
        // Repeated clicks during the wait come through here again, and the flag keeps them to one
        // subscription.
        if (!std::exchange(timerRuns, true))
            eventHub().subscribe<PeriodicPingEvent>(this, &CompleteAccountValidationModalController::onPeriodicPing);
        stateEvents.onStateDID_NOT_RECEIVE_WAIT();
    }
    Layout::update();
}

// Callers must have checked loadData and its status. The result is negative once the expiry time
// has passed.
Duration CompleteAccountValidationModalController::remaining() const {
    return loadData->status->expireTime - TimeUtil::now();
}

void CompleteAccountValidationModalController::updateTimer() {
    dataEvents.OnTimer(TimeUtilFormatter::timeRemainingFormatMMS(remaining(), true));
}

void CompleteAccountValidationModalController::onPeriodicPing() {
    if (!loadData || !loadData->status) return stopTimer();
    updateTimer();
    // A running countdown goes on until the time is past, whereas a click already treats less than
    // one second as over.
    if (remaining() < Duration::zero()) {
        stateEvents.onStateDID_NOT_RECEIVE_ENTER_NEW_NUMBER();
        stopTimer();
    }
}

// Can be called when no countdown runs: the flag makes that a no-op. The hub is touched only while
// its instance exists.
void CompleteAccountValidationModalController::stopTimer() {
    if (std::exchange(timerRuns, false) && EventHub::instanceValid()) eventHub().unsubscribe<PeriodicPingEvent>(this);
}

} // namespace tidelark
