/*
 * Shows the sign-in choices and passes each click to the LoginManager. The screen does not follow
 * the outcome of a click; it subscribes to UserLoginEvent during setup and dismisses itself when
 * that arrives. Dismissal ends the subscription, so setup and dismissal belong together.
 */
#include "app/login/ui_login_modal_controller.h"

#include "analytics/analytics_service_api.h"
#include "app/loading/ui_load_scene_controller.h"
#include "app/login/login_manager.h"
#include "connection/accounts/apple/apple_sign_in_service.h"
#include "connection/accounts/auth_service_api.h"
#include "connection/accounts/social_user_info.h"
#include "core/events/event_hub.h"
#include "core/localization/translate.h"
#include "core/startup/service_locator.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "services/player/user_events.h"
#include "ui_framework/dialogs/generic_popup.h"

namespace tidelark {

DESCRIBE(LoginButton, Component) {
    FIELD(loginDetailsText);
}

DESCRIBE(UILoginModalController, UISimpleSceneController) {
    FIELDS(guestLoginButton, facebookLoginButton, appleButtonContainer);
    METHODS(OnClickLoginAsGuest, OnClickLoginAsFacebook, OnClickLoginAsApple);
}

// Leaves the button as it was when there is no account or no label. An account with an empty name
// is shown under the translated guest name.
void LoginButton::initialize(const Ref<SocialUserInfo>& activeUserInfo) const {
    if (!activeUserInfo || !loginDetailsText) return;
    const auto name = activeUserInfo->name.empty() ? translate("auth.guest-radioButton") : activeUserInfo->name;
    loginDetailsText->node()->show();
    loginDetailsText->setText(translate("auth.sign-in-as") + " " + name);
}

void UILoginModalController::onCreate() {
    UISimpleSceneController::onCreate();
    guestLoginButton->initialize(getService<AuthServiceApi>()->getAuthenticatedSocialUserInfo(SNID::ANONYMOUS_DEVICE));
    appleButtonContainer->hide();
    postAnalytics("show-login-screen");
}

Task<> UILoginModalController::SetupAsync(Ref<ISetupData> setupData) {
    // Subscribed before the base setup starts, so a login that completes during it still reaches
    // Dismiss.
    eventHub().subscribe<UserLoginEvent>(this, &UILoginModalController::Dismiss);
    if (const auto loadingScreen = GetSceneFromManager<UILoadSceneController>()) loadingScreen->showLoginState();
    return UISimpleSceneController::SetupAsync(setupData);
}

Task<> UILoginModalController::DismissAsync() {
    // Removed first, so a later login event cannot dismiss the screen again.
    eventHub().unsubscribe(this);
    return UISimpleSceneController::DismissAsync();
}

void UILoginModalController::OnClickLoginAsGuest() const {
    LoginManager::instance()->loginAsGuest();
}

void UILoginModalController::OnClickLoginAsFacebook() const {
    LoginManager::instance()->loginWithFacebook();
}

// Support is checked at the click; a device without it gets a message instead and no login starts.
void UILoginModalController::OnClickLoginAsApple() const {
    if (AppleSignInService::isAppleSigninSupported()) LoginManager::instance()->loginWithAppleSignin();
    else GenericPopup::show(translate("common.sorry"), translate("auth.alert.appleSignin-not-supported")).done();
}

} // namespace tidelark
