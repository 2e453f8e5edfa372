/*
 * Opens the rate-us and the privacy modals in a booted game and presses their buttons as a player
 * would. Results are read where they end up: the promise in the setup data, the phone's record of
 * opened links, and the consent state on the test host. Since commands reach the host some time
 * after the press, most consent checks poll for a value before the next step builds on it.
 */
#include "platform/platform.h"
#include "screens/rewards/prompts/ui_privacy_and_terms_controller.h"
#include "screens/rewards/prompts/ui_rate_us_modal_controller.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/user_service_api.h"
#include "tests/app/booted_game.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

using Code = TargetedAdsConsentCode;

class PromptModals : public BootedGame {
protected:
    void SetUp() override { boot(); }

    template <class Screen>
    Handle<Screen> open(const std::string& scene, Ref<ISetupData> setupData) {
        return await(SceneUtils::LoadSceneAsyncAndShow<Screen>(scene, std::move(setupData)));
    }
    Handle<UIPrivacyAndTermsController> openPrivacy(Code code) {
        return open<UIPrivacyAndTermsController>("ui_modal_privacyAndTerms",
                                                 makeRef<UIPrivacyAndTermsController::PrivacyAndTermsUIData>(code));
    }
    // A closed screen is recognised by its component no longer being found, so a test should wait
    // for this before opening the same kind of screen again.
    template <class Screen>
    [[nodiscard]] bool closes() {
        return runUntil([] { return !findComponent<Screen>(); });
    }
    server::Json consent(const std::string& field) { return host->playerValue("targetedAdsConsentState." + field); }
    void setConsent(const std::string& field, const server::Json& value) {
        host->setPlayerValue("targetedAdsConsentState." + field, value);
    }
    // Reads the host's value, not the client's copy, which may lag behind it.
    [[nodiscard]] bool serverHas(const std::string& field, const server::Json& value) {
        return runUntil([&] { return consent(field) == value; });
    }
};

TEST_F(PromptModals, RateNowWithoutAStorePageOpensNothingAndStillAnswers) {
    auto& settings = cachedGameData()->settings;
    // The store address is tried both as an empty string and as a missing entry.
    for (const bool present : {true, false}) {
        if (present) settings["androidAppURL"] = "";
        else settings.erase("androidAppURL");
        // Kept by the test because the answer arrives through its promise, which is awaited after
        // the press.
        const auto setupData = makeRef<UIRateUsModalController::SetupData>();
        open<UIRateUsModalController>("ui_modalMenu_rateUs", setupData)->onRateNowPressed();
        EXPECT_EQ(await(setupData->onClosePromise), UIRateUsModalController::ChoiceType::RATE_NOW);
        EXPECT_TRUE(closes<UIRateUsModalController>());
    }
    EXPECT_TRUE(platform().phone.callsOf("LinkOpener.open").empty());
}

TEST_F(PromptModals, TheTermsKeepAnEarlierAnswerAndOnlyTheAdvertisingButtonsSaySeen) {
    // A first answer allows advertising, and does not count as having seen the question about it.
    ASSERT_TRUE(loggedInUser()->targetedAdsConsentState->needToShowPrivacyPolicy());
    // Set to true so that an accept which wrongly counted as seen would show up as a change to
    // false.
    setConsent("requiresGDPRModal", true);
    openPrivacy(Code::Basic)->onAcceptPressed();
    EXPECT_TRUE(serverHas("allow", true));
    EXPECT_EQ(consent("requiresGDPRModal"), true);
    ASSERT_TRUE(closes<UIPrivacyAndTermsController>());

    // Where advertising is asked about, only its own answers are sent.
    setConsent("targetedAdsConsentCode", "Basic");
    openPrivacy(Code::TargetedAds)->onAcceptPressed();
    ASSERT_TRUE(closes<UIPrivacyAndTermsController>());
    // That nothing was sent cannot be polled for, so a second is allowed in which a stray command
    // would overwrite the planted "Basic".
    runSeconds(1);
    EXPECT_EQ(consent("targetedAdsConsentCode"), "Basic");

    openPrivacy(Code::TargetedAds)->onDontAllowTargetedAdsPressed();
    EXPECT_TRUE(serverHas("requiresGDPRModal", false));
    EXPECT_EQ(consent("allow"), false);
    ASSERT_TRUE(closes<UIPrivacyAndTermsController>());
    // The host having the refusal is not enough: the next accept is expected to repeat the
    // client's own answer, so the client's copy must have caught up first.
    ASSERT_TRUE(runUntil([] { return loggedInUser()->targetedAdsConsentState->allow == false; }));

    // Accepting the terms again sends the refusal unchanged.
    setConsent("targetedAdsConsentCode", "Basic");
    openPrivacy(Code::Basic)->onAcceptPressed();
    EXPECT_TRUE(serverHas("targetedAdsConsentCode", "None"));
    EXPECT_EQ(consent("allow"), false);
}

} // namespace
} // namespace tidelark
