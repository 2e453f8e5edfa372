// Asks for consent to the terms and to targeted adverts.
#pragma once

#include "app/screens/ui_simple_scene_controller.h"
#include "services/player/records/targeted_ads_consent_state.h"

namespace tidelark {

class UIPrivacyAndTermsController : public UISimpleSceneController {
public:
    struct PrivacyAndTermsUIData : ISetupData {
        explicit PrivacyAndTermsUIData(TargetedAdsConsentCode consentCode = {}) : consentCode(consentCode) {}
        TargetedAdsConsentCode consentCode;
    };

    void onCreate() override { notBuilt("the consent modal"); }
};

} // namespace tidelark
