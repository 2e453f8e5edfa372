/*
 * Shows one of two consent layouts and sends the player's answer to the user service. The consent
 * code from SetupAsync decides both the layout and what Accept does. Accept goes through
 * confirmConsent, while the two advertising buttons go through answerTargetedAds; both ways end by
 * dismissing the screen.
 */
#include "screens/rewards/prompts/ui_privacy_and_terms_controller.h"

#include "analytics/analytics_service_api.h"
#include "engine/describe/describe.h"
#include "platform/log.h"
#include "platform/phone/app_tracking.h"
#include "screens/common/legal_pages.h"
#include "services/player/user_service_api.h"

namespace tidelark {

DESCRIBE(UIPrivacyAndTermsController, UISimpleSceneController) {
    FIELDS(OnShowBasicLayout, OnShowTargetedAdsLayout);
    METHODS(onTermsAndConditionsPressed, onPrivacyPolicyPressed, onAcceptPressed, onAllowTargetedAdsPressed,
            onDontAllowTargetedAdsPressed);
    NEEDS(userService);
}

namespace {

/// Accepting the terms keeps an earlier answer about advertising. A first one follows the system's tracking question.
void confirmConsent(UserServiceApi& userService) {
    const TargetedAdsConsentState& state = *loggedInUser()->targetedAdsConsentState;
    const auto tracking = phone<AppTracking>().usersResponse();
    const bool isFirstAnswer = state.needToShowPrivacyPolicy();
    // On a first answer only an explicit Denied refuses: an empty response is unequal to it and so
    // counts as allowed. Later on the system's response is only logged, and the stored consent is
    // sent again unchanged.
    const bool allow = isFirstAnswer ? tracking != AppTrackingStatus::Denied : state.consentedToTargetedAds();
    logInfo("targetedAdsToggle.isOn onAcceptPressed allow={} prevAllow='{}' usersResponse={}", allow,
            isFirstAnswer ? "" : fmt::to_string(allow), tracking ? fmt::to_string(int(*tracking)) : "");
    userService.updateTargetedAdsConsentState(allow, false).done();
}

} // namespace

Task<> UIPrivacyAndTermsController::SetupAsync(Ref<ISetupData> setupData) {
    // Without setup data the code stays None, and ShowAsync then raises neither layout event.
    if (const auto loadData = ConvertSetupData<PrivacyAndTermsUIData>(setupData)) _consentCode = loadData->consentCode;
    return UISimpleSceneController::SetupAsync(std::move(setupData));
}

Task<> UIPrivacyAndTermsController::ShowAsync() {
    if (_consentCode == TargetedAdsConsentCode::Basic) OnShowBasicLayout();
    else if (_consentCode == TargetedAdsConsentCode::TargetedAds) OnShowTargetedAdsLayout();
    return UISimpleSceneController::ShowAsync();
}

void UIPrivacyAndTermsController::onTermsAndConditionsPressed() const {
    postAnalytics("targeted-ads", {{"ACTION", "viewed_terms_and_service"}});
    openTermsOfService();
}

void UIPrivacyAndTermsController::onPrivacyPolicyPressed() const {
    postAnalytics("targeted-ads", {{"ACTION", "viewed_privacy_policy"}});
    openPrivacyPolicy();
}

void UIPrivacyAndTermsController::onAcceptPressed() {
    // In the advertising layout Accept only closes the screen, since the answer there comes from
    // the allow and refuse buttons.
    if (_consentCode != TargetedAdsConsentCode::TargetedAds) confirmConsent(*userService);
    Dismiss();
}

void UIPrivacyAndTermsController::answerTargetedAds(bool allow) {
    // Not awaited, so the screen closes without waiting for the update.
    userService->updateTargetedAdsConsentState(allow, true).done();
    Dismiss();
}

} // namespace tidelark
