/*
 * Works out how the player is signed in, raises the event for the matching page, and carries out
 * linking, logging out and the phone number flows. Setup computes the account flags, then shows a
 * page or starts a Facebook login. A login stores what it learns in networkUserInfo, which the
 * later link press uses together with networkId. Phone presses hand load data to one of two
 * panels, and phoneFlowRecovers remembers which flow is under way. A completed link or unlink asks
 * for a reload instead of updating this page.
 */
#include "screens/social/account/ui_account_management_modal_controller.h"

#include "analytics/analytics_service_api.h"
#include "connection/accounts/auth_service_api.h"
#include "core/localization/translate.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "platform/log.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "social/users/social_user_service_api.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/recovery/reload_manager.h"
#include "ui_toolkit/controls/bel_button.h"

#include <cctype>

namespace tidelark {

DESCRIBE(UIAccountManagementModalController, UISimpleSceneController) {
    FIELDS(securedAccount_unlinkButton, unsecuredAccount_appleBtn, linkToOtherAccount_FacebookBtn,
           linkToOtherAccount_AppleBtn, securedProfileText, linkToExistingAccountTitleText, linkToExistingAccountText,
           accountAlreadyLinkedText, networkErrorText, OnProfileManagement, OnSecureAccount, OnLinkToOtherAccount,
           OnLinkExistingAccount, OnAccountAlreadyLinked, OnNetworkUserInfoError, OnUnlinkPhoneNumberFailed,
           OnStartVerification, OnCompleteVerification);
    METHODS(onLoginToFacebook, onLoginToApple, onLoginToGuest, onLinkToOtherAccount,
            OnLinkExistingAccount_LinkBtnPressed, OnLinkExistingAccount_NewBtnPressed, onSwitchAccount,
            onSecureWithPhoneNumberPressed, onRecoverAccountPressed, onEnterNewNumberClicked,
            onUnLinkPhoneNumberPressed);
    NEEDS(analyticsService, authService, socialUserService, userService);
}

using enum AccountVerificationCode;

namespace {

void setText(const Handle<Label>& label, std::string_view key) {
    if (label) label->setText(translate(key));
}

void setShown(const Handle<BelButton>& button, bool shown) {
    if (button) button->node()->setActive(shown);
}

// tolower is undefined for negative values other than EOF, so bytes come in as unsigned char. With
// a signed char, 0xC3 would arrive as -61.
std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

void postSettingsEntered(const Handle<AnalyticsServiceApi>& analytics, const std::string& what) {
    if (analytics) analytics->postGeneralEventWithDefaultUser("enter-menu", {{"MENU", "settings"}, {"WHAT", what}});
}

} // namespace

void UIAccountManagementModalController::onCreate() {
    UISimpleSceneController::onCreate();
    startValidation = node()->getComponent<StartAccountValidationModalController>();
    completeValidation = node()->getComponent<CompleteAccountValidationModalController>();
}

Task<> UIAccountManagementModalController::SetupAsync(Ref<ISetupData> setupData) {
    loadData = ConvertSetupData<SetupData>(setupData);
    // Must run before showAccountPage, which reads isUnsecuredGuest. With the flags still at their
    // initial false, a guest without a phone number would get the secured page.
    updateStates();
    // The login replaces the first page and is not awaited, so setup does not wait for the
    // player's answer. A request for another network shows the account page.
    if (loadData && loadData->network == SNID::FACEBOOK) connectToNetwork(SNID::FACEBOOK).done();
    else showAccountPage();
    co_await UISimpleSceneController::SetupAsync(std::move(setupData));
}

Ref<AccountVerificationStatus> UIAccountManagementModalController::verificationStatus() const {
    return authService->getUserAccountVerificationStatus();
}

// Exactly one of the four flags ends up true. They are a snapshot taken during setup, and nothing
// else in this class refreshes them.
void UIAccountManagementModalController::updateStates() {
    const auto network = authService->getActiveNetworkId();
    isLoggedIntoFacebook = network == SNID::FACEBOOK;
    isLoggedIntoApple = network == SNID::APPLE;
    const bool phoneVerified = authService->getUserAccountVerificationStatus()->isVerified();
    // A network login outranks the phone number. With Facebook active and the phone verified, both
    // guest flags are false, the Facebook text is shown and the unlink button is hidden.
    const bool onNetwork = isLoggedIntoFacebook || isLoggedIntoApple;
    isSecuredGuest = !onNetwork && phoneVerified;
    isUnsecuredGuest = !onNetwork && !phoneVerified;
    setText(securedProfileText, isLoggedIntoApple      ? "auth.accountManagement.secureApple.body"
                                : isLoggedIntoFacebook ? "auth.accountManagement.secureFacebook.body"
                                : isSecuredGuest       ? "auth.accountManagement.secureGuest.body"
                                                       : "auth.accountManagement.secureAccount.body-v2");
    setShown(unsecuredAccount_appleBtn, false);
    setShown(linkToOtherAccount_AppleBtn, false);
    setShown(securedAccount_unlinkButton, isSecuredGuest);
    setShown(linkToOtherAccount_FacebookBtn, !isLoggedIntoFacebook);
}

void UIAccountManagementModalController::showAccountPage() {
    if (isUnsecuredGuest) OnProfileManagement();
    else OnSecureAccount();
}

void UIAccountManagementModalController::onLoginToFacebook() {
    connectToNetwork(SNID::FACEBOOK).done();
}

void UIAccountManagementModalController::onLoginToApple() {
    connectToNetwork(SNID::APPLE).done();
}

void UIAccountManagementModalController::onLoginToGuest() {
    connectToNetwork(SNID::ANONYMOUS_DEVICE).done();
}

void UIAccountManagementModalController::onLinkToOtherAccount() {
    OnLinkToOtherAccount();
}

// First half of linking: it asks who the player is on the network and opens the page for the
// answer. The link itself is left to linkNetwork, once the player agrees.
Task<> UIAccountManagementModalController::connectToNetwork(SNID network) {
    networkId = network;
    // Clearing the old info makes the link button do nothing until this login has answered, so a
    // press cannot pair the new networkId with a person from an earlier login.
    networkUserInfo = nullptr;
    Ref<NetworkUserInfo> info;
    {
        // The block ends the lock before the pages below are shown. The handlers release it by
        // hand, so that it is gone before the page closes or the error appears.
        InputLock lock(lockKey, BusyIndicator::Allowed);
        try {
            info = co_await authService->getNetworkUserInfo(network);
        } catch (const NonFatalException&) {
            // The player closed the network's login.
            lock.release();
            // An empty network never equals the argument. A page opened with Facebook closes when
            // the Facebook login is closed; one opened without a network stays where it was.
            if (loadData && loadData->network == network && alive()) Dismiss();
            co_return;
        } catch (const std::exception& error) {
            lock.release();
            logWarning("UIAccountManagementModalController: {}", error.what());
            if (alive()) showNetworkError();
            co_return;
        }
    }
    if (!alive()) co_return;
    networkUserInfo = info;
    if (!info) co_return;
    const bool facebook = network == SNID::FACEBOOK;
    // The identity is taken, so no link is offered. Facebook gives the key
    // "auth.facebook-account-already-exists-body".
    if (!info->networkIdentityAvailable) {
        setText(accountAlreadyLinkedText,
                std::string("auth.") + (facebook ? "facebook" : "apple") + "-account-already-exists-body");
        OnAccountAlreadyLinked();
        co_return;
    }
    setText(linkToExistingAccountTitleText, facebook ? "auth.linkExistingAccountConfirmation-title-v2"
                                                     : "auth.linkExistingAppleAccountConfirmation-title");
    setText(linkToExistingAccountText, facebook ? "auth.linkExistingAccountConfirmation-body-v2"
                                                : "auth.linkExistingAppleAccountConfirmation-body");
    OnLinkExistingAccount();
}

void UIAccountManagementModalController::showNetworkError() {
    setText(networkErrorText,
            networkId == SNID::FACEBOOK ? "auth.failedToRetrieveFBInfo" : "auth.failedToRetrieveAppleInfo");
    OnNetworkUserInfoError();
}

// linkNetwork reads the info without checking it, so this test is its precondition.
void UIAccountManagementModalController::OnLinkExistingAccount_LinkBtnPressed() {
    if (networkUserInfo) linkNetwork().done();
}

Task<> UIAccountManagementModalController::linkNetwork() {
    // Local copies hold the network and person the player confirmed, since a new login during the
    // wait would overwrite both members.
    const auto network = networkId;
    const auto info = networkUserInfo;
    {
        InputLock lock(lockKey, BusyIndicator::Allowed);
        try {
            co_await authService->connectToNetwork(NetworkIdentity{network, info->socialId});
        } catch (const std::exception& error) {
            lock.release();
            logWarning("UIAccountManagementModalController: {}", error.what());
            if (alive()) showNetworkError();
            co_return;
        }
    }
    // The local user takes the network's name and picture before its social info is invalidated.
    // Without a user, this and the analytics event are skipped, but the reload is still requested.
    if (const auto user = userService->getUser()) {
        user->username = info->fullName;
        user->profilePicURL = info->imageUrl;
        socialUserService->invalidateSocialUserInfo(userService->getUserId());
        if (const auto analytics = analyticsService.get())
            analytics->postGeneralEventWithDefaultUser(
                "external-id-updated", {{"EXTERNAL_ID", info->socialId}, {"TYPE", lowered(enumName(network))}});
    }
    ReloadManager::reloadNextFrame("Upgraded guest account to " + enumName(network));
}

void UIAccountManagementModalController::OnLinkExistingAccount_NewBtnPressed() {
    authService->logout(true).done();
}

void UIAccountManagementModalController::onSwitchAccount() {
    authService->logout(true).done();
}

// A verification waiting to be completed goes straight to the second panel. Otherwise the first
// panel comes up and receives showCompleteVerificationFlow as the callback that leads on. The
// false marks the flow as securing this account.
void UIAccountManagementModalController::onSecureWithPhoneNumberPressed() {
    postSettingsEntered(analyticsService.get(), "ACCOUNT_SECURE");
    const auto status = authService->getUserAccountVerificationStatus();
    if (status->requiresCompleteAccountVerification())
        showCompleteVerificationFlow(
            makeRef<CompleteAccountValidationModalController::LoadData>(status, std::nullopt, false));
    else
        showStartVerificationFlow(makeRef<StartAccountValidationModalController::LoadData>(
            std::nullopt, status, false,
            Action<Ref<CompleteAccountValidationModalController::LoadData>>(
                this, &UIAccountManagementModalController::showCompleteVerificationFlow)));
}

// Takes the same two ways as securing, but asks the status about a recovery and passes true to the
// panels.
void UIAccountManagementModalController::onRecoverAccountPressed() {
    postSettingsEntered(analyticsService.get(), "ACCOUNT_RECOVER");
    const auto status = authService->getUserAccountVerificationStatus();
    if (status->requiresRecoveryCompleteAccountVerification())
        showCompleteVerificationFlow(
            makeRef<CompleteAccountValidationModalController::LoadData>(status, std::nullopt, true));
    else
        showStartVerificationFlow(makeRef<StartAccountValidationModalController::LoadData>(
            std::nullopt, status, true,
            Action<Ref<CompleteAccountValidationModalController::LoadData>>(
                this, &UIAccountManagementModalController::showCompleteVerificationFlow)));
}

void UIAccountManagementModalController::onEnterNewNumberClicked() {
    // A new number continues the flow under way: securing this account must not turn into recovering another.
    showStartVerificationFlow(makeRef<StartAccountValidationModalController::LoadData>(
        std::nullopt, authService->getUserAccountVerificationStatus(), phoneFlowRecovers,
        Action<Ref<CompleteAccountValidationModalController::LoadData>>(
            this, &UIAccountManagementModalController::showCompleteVerificationFlow)));
}

void UIAccountManagementModalController::showStartVerificationFlow(
    Ref<StartAccountValidationModalController::LoadData> data) {
    // Read before data is moved away below; null data counts as securing. After a recover press
    // this is true, so onEnterNewNumberClicked passes true again and the flow stays a recovery.
    phoneFlowRecovers = data && data->recoverAccount;
    if (startValidation) startValidation->setup(std::move(data)).done();
    OnStartVerification();
}

void UIAccountManagementModalController::showCompleteVerificationFlow(
    Ref<CompleteAccountValidationModalController::LoadData> data) {
    // Set here too, because a flow can begin at this panel without passing the first one.
    phoneFlowRecovers = data && data->recoverAccount;
    if (completeValidation) completeValidation->setup(std::move(data));
    OnCompleteVerification();
}

void UIAccountManagementModalController::onUnLinkPhoneNumberPressed() {
    unverify().done();
}

Task<> UIAccountManagementModalController::unverify() {
    Ref<AccountVerificationStatus> status;
    {
        InputLock lock(unverifyLockKey, BusyIndicator::Allowed);
        try {
            status = co_await authService->unverifyAccount();
        } catch (const std::exception& error) {
            lock.release();
            logError("UIAccountManagementModalController: {}", error.what());
            if (alive()) OnUnlinkPhoneNumberFailed();
            co_return;
        }
    }
    // A null status or another code leaves the page as it is, without an error message.
    if (status && status->statusCode == NOT_VERIFIED)
        ReloadManager::reloadNextFrame("Reloading due to account unverification");
}

} // namespace tidelark
