// The account screen: how the account is secured, linking it to a network, switching to another account, and the
// phone number that secures or recovers one. The two phone panels are components on the same node.
#pragma once

#include "connection/accounts/auth_credentials.h"
#include "connection/accounts/auth_provider.h"
#include "core/startup/needs.h"
#include "screens/social/account/complete_account_validation_modal_controller.h"
#include "screens/social/account/start_account_validation_modal_controller.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class AnalyticsServiceApi;
class AuthServiceApi;
class BelButton;
class Label;
class SocialUserServiceApi;
class UserServiceApi;

class UIAccountManagementModalController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        SetupData() = default;
        explicit SetupData(SNID network) : network(network) {}

        /// Asks for the login to that network at once.
        std::optional<SNID> network;
    };

    static constexpr const char* lockKey = "LOGIN_LOCK";
    static constexpr const char* unverifyLockKey = "UNVERIFY_LOCK";

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    void onCreate() override;

    void onLoginToFacebook();
    void onLoginToApple();
    void onLoginToGuest();
    void onLinkToOtherAccount();
    void OnLinkExistingAccount_LinkBtnPressed();
    void OnLinkExistingAccount_NewBtnPressed();
    void onSwitchAccount();
    void onSecureWithPhoneNumberPressed();
    void onRecoverAccountPressed();
    void onEnterNewNumberClicked();
    void onUnLinkPhoneNumberPressed();

    void showStartVerificationFlow(Ref<StartAccountValidationModalController::LoadData> loadData);
    void showCompleteVerificationFlow(Ref<CompleteAccountValidationModalController::LoadData> loadData);
    static bool appleLoginSupported() { return false; }
    /// The account's phone verification as it stands.
    Ref<AccountVerificationStatus> verificationStatus() const;

private:
    DESCRIBED;

    void updateStates();
    void showAccountPage();
    Task<> connectToNetwork(SNID network);
    Task<> linkNetwork();
    Task<> unverify();
    void showNetworkError();

    Handle<BelButton> securedAccount_unlinkButton, unsecuredAccount_appleBtn, linkToOtherAccount_FacebookBtn,
        linkToOtherAccount_AppleBtn;
    Handle<Label> securedProfileText, linkToExistingAccountTitleText, linkToExistingAccountText,
        accountAlreadyLinkedText, networkErrorText;
    Event<> OnProfileManagement, OnSecureAccount, OnLinkToOtherAccount, OnLinkExistingAccount, OnAccountAlreadyLinked,
        OnNetworkUserInfoError, OnUnlinkPhoneNumberFailed, OnStartVerification, OnCompleteVerification;

    Handle<StartAccountValidationModalController> startValidation;
    Handle<CompleteAccountValidationModalController> completeValidation;

    bool isLoggedIntoFacebook = false, isLoggedIntoApple = false, isUnsecuredGuest = false, isSecuredGuest = false;
    SNID networkId = SNID::ANONYMOUS_DEVICE;
    Ref<NetworkUserInfo> networkUserInfo;
    /// Whether the phone flow on screen recovers another account, for a new number typed in its course.
    bool phoneFlowRecovers = false;
    Ref<SetupData> loadData;
    Needs<AnalyticsServiceApi> analyticsService;
    Needs<AuthServiceApi> authService;
    Needs<SocialUserServiceApi> socialUserService;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
