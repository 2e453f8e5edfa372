/*
 * Holds the prompts and the link handling that GameNavigation offers. The rating prompt passes a
 * few checks, stores its cooldown before it opens, and after a final answer stores that it must
 * not return. The consent prompt waits until its screen is dismissed. Links go either to the
 * phone's opener or, as deep links, to the DeepLinkingServiceApi.
 */
#include "analytics/analytics_service_api.h"
#include "analytics/consent/personalized_ads_consent_manager.h"
#include "app/navigation/game_navigation.h"
#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "engine/async/waits.h"
#include "engine/describe/enums.h"
#include "engine/object/scope_guard.h"
#include "engine/strings/strings.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/ready_state.h"
#include "platform/phone/link_opener.h"
#include "screens/menu/header/ui_header_nav_controller.h"
#include "screens/rewards/prompts/ui_privacy_and_terms_controller.h"
#include "screens/rewards/prompts/ui_rate_us_modal_controller.h"
#include "services/player/fishing/fish_collection.h"
#include "services/player/fishing/inventory.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/records/targeted_ads_consent_state.h"
#include "services/player/save_client_settings.h"
#include "services/player/user_service_api.h"
#include "social/links/deep_linking_service.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/timing/timing_manager.h"

namespace tidelark {
namespace {

constexpr int defaultRateUsCooldownHours = 24;

/// Absent when it is missing or no number.
std::optional<int> integerSetting(const std::string& key) {
    return parseInt(valueOr(cachedGameData()->settings, key));
}

bool isRateUsDue() {
    const auto& settings = clientSettings();
    if (settings.dontShowRateUs || FishingGameManager::instance()->isInDuelMode()) return false;
    // At the very moment of the cooldown's end the prompt is not due yet; without a stored
    // cooldown this check is passed.
    if (settings.rateUsCooldown && TimeUtil::gameTimeNow() <= *settings.rateUsCooldown) return false;

    const auto user = loggedInUser();
    const auto required = integerSetting("rateUsMinFishCaughtRequired");
    // No usable setting means no prompt. With a setting of 20, the player needs 20 fish for the
    // selected location; 19 are not enough.
    return required &&
           user->fishCollection->totalFishCaughtForLocation(user->inventory->selectedUserLocation->level) >= *required;
}

} // namespace

Task<> GameNavigation::showRateUsModalIfAllowed() {
    if (!isRateUsDue()) co_return;
    // The catch's coins would cross the dimmed screen on their way to the counter.
    if (const auto header = UIHeaderNavController::getInstance(); header && header->coinsFlying()) {
        co_await waitUntil(header, [header] { return !header->coinsFlying(); });
        // A player who cast meanwhile is asked after another catch.
        if (!is<ReadyState>(GameStateManager::currentGameState())) co_return;
    }
    postAnalytics("rate-prompt-show");
    const int hours = integerSetting("rateUsCooldownInHours").value_or(defaultRateUsCooldownHours);
    // Stored before the screen loads, so a prompt that fails to open counts too. Shown at noon
    // without a setting, it is not due again until after noon of the next day.
    clientSettings().rateUsCooldown = TimeUtil::gameTimeNow() + Duration::fromHours(hours);
    saveClientSettings().done();

    const auto setupData = makeRef<UIRateUsModalController::SetupData>();
    setupData->noBackground = true;
    const auto modal =
        co_await SceneUtils::LoadSceneAsyncAndShow<UIRateUsModalController>("ui_modalMenu_rateUs", setupData);
    // Without a showing screen nobody could answer, so the promise below is not awaited.
    if (!modal || !modal->IsShowing) co_return;

    const auto choice = co_await setupData->onClosePromise;
    postAnalytics("rate-prompt-response", {{"RATING", enumName(choice)}});
    // Putting it off leaves only the cooldown; any other choice sets the flag that isRateUsDue
    // checks first.
    if (choice == UIRateUsModalController::ChoiceType::MAYBE_LATER) co_return;
    clientSettings().dontShowRateUs = true;
    saveClientSettings().done();
}

Task<> GameNavigation::showTargetedAdsModalIfNeeded(Ref<User> user) {
    // Where the device's consent platform applies, it asks by itself.
    if (PersonalizedAdsConsentManager::instance()->cmpGdprApplies()) co_return;
    if (!user->targetedAdsConsentState || !user->targetedAdsConsentState->requiresGDPRModal) co_return;

    TimingManager::pause();
    // Resumes on each way out, also when the throw below ends the coroutine.
    const ScopeGuard resume(&TimingManager::resume);
    const auto setupData = makeRef<UIPrivacyAndTermsController::PrivacyAndTermsUIData>();
    setupData->consentCode = TargetedAdsConsentCode::TargetedAds;
    const auto modal =
        co_await SceneUtils::LoadSceneAsyncAndShow<UIPrivacyAndTermsController>("ui_modal_privacyAndTerms", setupData);
    // Unlike the rating prompt, a consent question that does not show is a failure that reaches
    // the caller.
    if (!modal || !modal->IsShowing) throw NonFatalException("The consent question could not be shown");
    co_await modal->dismissTask();
}

Task<> GameNavigation::loadHyperlink(const std::string& link) {
    if (link.empty()) return Promise<>::rejected(InvalidArgument("Link is null or empty."));
    // Takes what stands before the first slash, in lower case, so HTTPS: counts as https:. Without
    // a slash find gives npos and the whole link is taken, so a bare word is treated as internal.
    const std::string scheme = toLower(link.substr(0, link.find('/')));
    if (scheme != "https:" && scheme != "http:") return loadInternalHyperlink(link);
    phone<LinkOpener>().open(link);
    return Promise<>::resolved();
}

Task<> GameNavigation::loadInternalHyperlink(const std::string& link) {
    const std::string deepLink = "motd://" + link;
    // Checked before the service gets the string, so a bad link is rejected and leaves the service
    // untouched.
    if (!DeepLinkDescription::fromDeepLinkString(deepLink))
        return Promise<>::rejected(InvalidArgument(deepLink + " is not a valid deep link string."));
    getService<DeepLinkingServiceApi>()->setDeepLinkDescriptionFromString(deepLink);
    return Promise<>::resolved();
}

} // namespace tidelark
