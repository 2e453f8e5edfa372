// The second step of securing an account by phone, or of recovering one: the code that the text message carried.
#pragma once

#include "connection/accounts/account_verification_status.h"
#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "ui_framework/screens/ui_scene_base.h"

namespace tidelark {

class AuthServiceApi;
class TextInput;
class UIAccountManagementModalController;

class CompleteAccountValidationModalController : public Component {
public:
    // Takes the status before the promise, the reverse of the start panel's load data.
    struct LoadData : ISetupData {
        LoadData(Ref<AccountVerificationStatus> status, std::optional<Promise<>> promise, bool recoverAccount)
            : promise(std::move(promise)), status(std::move(status)), recoverAccount(recoverAccount) {}

        // Empty when nobody waits for the result, and success then settles nothing.
        std::optional<Promise<>> promise;
        // Holds the number that a resend goes to and the time at which the wait ends. When it is
        // null, the resend and no-code buttons do nothing.
        Ref<AccountVerificationStatus> status;
        // Selects the recovery calls and texts, and a reload in place of a dismissal at the end.
        bool recoverAccount = false;
    };

    struct StateEvents {
        Event<> onStateDID_NOT_RECEIVE_WAIT, onStateDID_NOT_RECEIVE_ENTER_NEW_NUMBER, onSetSubmitBtnInteractable_FALSE,
            onSetSubmitBtnInteractable_TRUE;
    };
    struct DataEvents {
        Event<std::string> OnSubmitInstructions, OnPhoneNumberSentTo, OnNewNumberCountdown, OnTimer, OnTitle,
            OnInputFieldPlaceHolder;
    };

    static constexpr const char* lockKey = "COMPLETE_VALIDATION_MODAL_INPUT_LOCK";
    // Compared with the string's size, so every character counts and not just digits: "12 456"
    // passes.
    static constexpr int codeLength = 6;

    void setup(Ref<LoadData> setupData);
    bool recoversAccount() const { return loadData && loadData->recoverAccount; }

    void onSubmitClicked();
    void onResendCodeClicked();
    void onNoCodeReceivedClicked();

    /// The minutes that the wait is shown as: 59 s give 1, 60 s give 2.
    static int minutesToWait(int remainingSeconds);

private:
    DESCRIBED;

    Task<> submitCode(std::string code);
    Task<> resendCode();
    Duration remaining() const;
    void updateTimer();
    void onPeriodicPing();
    void stopTimer();

    StateEvents stateEvents;
    DataEvents dataEvents;
    Handle<TextInput> codeInputField;

    Ref<LoadData> loadData;
    // Looked up on this component's own node in setup; without it, a finished verification
    // dismisses nothing.
    Handle<UIAccountManagementModalController> accountManagementController;
    // The first stays true after the first connection, the second mirrors the ping subscription,
    // and the third blocks a second submit until the answer is there.
    bool listensToCode = false, timerRuns = false, requestUnderWay = false;
    Needs<AuthServiceApi> authService;
};

} // namespace tidelark
