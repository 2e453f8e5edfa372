// Asks the player to accept the terms and the privacy policy, or to allow or refuse targeted advertising.
#pragma once

#include "core/startup/needs.h"
#include "services/player/records/targeted_ads_consent_state.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UserServiceApi;
class UIPrivacyAndTermsController : public UISimpleSceneController {
public:
    // Whoever opens the screen passes this to choose the layout. The code is copied out in
    // SetupAsync, so later changes to this object have no effect.
    struct PrivacyAndTermsUIData : ISetupData {
        explicit PrivacyAndTermsUIData(TargetedAdsConsentCode consentCode = {}) : consentCode(consentCode) {}

        TargetedAdsConsentCode consentCode;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;

    void onTermsAndConditionsPressed() const;
    void onPrivacyPolicyPressed() const;
    // Records consent unless the code is TargetedAds, and dismisses the screen in either case.
    void onAcceptPressed();
    void onAllowTargetedAdsPressed() { answerTargetedAds(true); }
    void onDontAllowTargetedAdsPressed() { answerTargetedAds(false); }

private:
    DESCRIBED;

    // Shared by both advertising buttons, which differ only in the flag they pass.
    void answerTargetedAds(bool allow);

    Event<> OnShowBasicLayout, OnShowTargetedAdsLayout;
    // Must be set before ShowAsync, which reads it once to pick the layout event.
    TargetedAdsConsentCode _consentCode = TargetedAdsConsentCode::None;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
