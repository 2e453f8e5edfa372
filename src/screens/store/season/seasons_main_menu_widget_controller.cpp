/*
 * Chooses what the season widget on the main menu shows and which tab it opens. Event handlers
 * store the newest season and mission data, and updateState derives the look from that, the user
 * and the lure school lock. Nothing is shown until season data, missions and client settings have
 * each arrived once: their first events resolve three promises that waitForFirstData awaits, and
 * later ones go straight to updateState. Pressing the widget opens the missions tab if a mission
 * reward is waiting, otherwise the rewards tab.
 */
#include "screens/store/season/seasons_main_menu_widget_controller.h"

#include "core/events/event_hub.h"
#include "core/startup/service_locator.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "screens/lure_school/ui_lure_school_controller.h"
#include "screens/store/season/ui_seasons_controller.h"
#include "services/player/client_settings.h"
#include "services/player/lure_school/lure_school_service_api.h"
#include "services/player/user.h"
#include "services/player/user_events.h"
#include "services/player/user_service_api.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/images/web_image.h"

#include <fmt/format.h>

namespace tidelark {

DESCRIBE(SeasonsMainMenuWidgetController::SeasonPassWidgetStateEvents) {
    FIELDS(onNoneState, onNewState, onRewardsToClaimState, onSeasonState, onLockedState);
}
DESCRIBE(SeasonsMainMenuWidgetController, Component) {
    FIELDS(seasonPassWidgetStateEvents, headerBackgroundImage, backgroundHeaderLogoImage, seasonProgressBar,
           seasonProgressField, currentSeasonRank);
    METHODS(onWidgetPress, onShowLureSchoolLockedSeasonsFeature);
    NEEDS(lureSchoolService, userService);
}

namespace {

using State = SeasonsMainMenuWidgetController::SeasonPassWidgetState;

// The same event can arrive twice before the other first data is there, and the promise is to be
// resolved only once.
void resolveIfPending(std::optional<Promise<>>& promise) {
    if (promise && promise->isPending()) promise->resolve();
}

} // namespace

void SeasonsMainMenuWidgetController::onStart() {
    user = userService->getUser();
    // Created before the subscriptions and the wait: waitForFirstData dereferences all three, and
    // a handler that finds its promise empty treats the data as a later update.
    initialAchievementUpdatePromise.emplace();
    initialRewardSeasonUpdatePromise.emplace();
    initialGlobalSettingsUpdatePromise.emplace();
    eventHub().subscribe<UserAchievementDataUpdatedEvent>(this, &SeasonsMainMenuWidgetController::onMissions);
    eventHub().subscribe<UserRewardSeasonDataUpdatedEvent>(
        this, [this](const UserRewardSeasonDataUpdatedEvent& event) { onSeason(event).done(); });
    eventHub().subscribe<ClientSettingsUpdatedEvent>(
        this, [this](const ClientSettingsUpdatedEvent&) { onDataHandled(initialGlobalSettingsUpdatePromise); });
    eventHub().subscribe<LureSchoolUpdatedEvent>(this, [this](const LureSchoolUpdatedEvent&) { updateState(); });
    waitForFirstData().done();
}

Task<> SeasonsMainMenuWidgetController::waitForFirstData() {
    co_await whenAll(
        {*initialAchievementUpdatePromise, *initialRewardSeasonUpdatePromise, *initialGlobalSettingsUpdatePromise});
    if (!alive()) co_return;
    // Must be set before updateState, which returns at once without it. The promises are emptied
    // afterwards, and from then on onDataHandled refreshes the widget instead of resolving.
    // Nothing is awaited in between, so the switch happens in one go.
    initialUpdate = true;
    updateState();
    initialAchievementUpdatePromise.reset();
    initialRewardSeasonUpdatePromise.reset();
    initialGlobalSettingsUpdatePromise.reset();
}

void SeasonsMainMenuWidgetController::onDataHandled(std::optional<Promise<>>& initial) {
    if (initial) resolveIfPending(initial);
    else updateState();
}

void SeasonsMainMenuWidgetController::onMissions(const UserAchievementDataUpdatedEvent& event) {
    currentAchievementUserData = event.achievement;
    recount();
    onDataHandled(initialAchievementUpdatePromise);
}

// Takes the event by value, because a reference could dangle once the coroutine is suspended. The
// header images are awaited before the update is reported as handled, so the widget's first state
// also waits for them.
Task<> SeasonsMainMenuWidgetController::onSeason(UserRewardSeasonDataUpdatedEvent event) {
    currentRewardSeasonUserData = event.rewardSeason;
    recount();
    co_await loadHeaderImages();
    if (alive()) onDataHandled(initialRewardSeasonUpdatePromise);
}

void SeasonsMainMenuWidgetController::recount() {
    // Reset ahead of the early returns, so that without an active season the count is 0 and a
    // press opens the rewards tab.
    totalSeasonRewards = 0;
    totalMissionsDone = 0;
    if (!currentRewardSeasonUserData || !currentRewardSeasonUserData->activeEntry) return;
    if (!user || !user->achievements) return;
    for (const auto& [id, group] : user->achievements->activeAchievements)
        for (const auto& item : group->items) totalMissionsDone += item->hasRewardsToClaim();
}

Task<> SeasonsMainMenuWidgetController::loadHeaderImages() {
    const auto entry = currentRewardSeasonUserData ? currentRewardSeasonUserData->activeEntry : nullptr;
    const auto shown = co_await showSeasonHeader(entry ? entry->config : nullptr, headerBackgroundImage,
                                                 backgroundHeaderLogoImage, shownHeader);
    if (alive()) shownHeader = shown;
}

// Needs an active entry, which updateState checks before calling. Premium rewards count only for a
// pass owner, since others can't claim them.
bool SeasonsMainMenuWidgetController::seasonRewardsToClaim() const {
    const auto& entry = currentRewardSeasonUserData->activeEntry;
    return (entry->boughtSeasonPass && entry->hasUnclaimedPremiumRewards()) || entry->hasUnclaimedStandardRewards();
}

bool SeasonsMainMenuWidgetController::missionRewardsToClaim() const {
    if (!user || !user->achievements) return false;
    for (const auto& [id, group] : user->achievements->activeAchievements)
        for (const auto& item : group->items)
            if (item->hasRewardsToClaim()) return true;
    return false;
}

bool SeasonsMainMenuWidgetController::hasSeenCurrentMissions() const {
    if (!currentAchievementUserData || !user || !user->clientSettings) return false;
    std::vector<std::string> ids;
    for (const auto& [id, group] : currentAchievementUserData->activeAchievements) ids.push_back(id);
    // Compares whole lists, order included. With missions a and b active and only a seen, the
    // lists differ and the widget shows the new state; missing data counts as unseen too.
    return ids == user->clientSettings->achievementItemNotifsSeen;
}

// The first match wins: no season, locked feature, rewards to claim, then new or plain season. The
// season test must stay first, because seasonRewardsToClaim reads the active entry unchecked. The
// locked look has no State value, so its event is fired directly.
void SeasonsMainMenuWidgetController::updateState() {
    if (!initialUpdate) return;
    if (!currentRewardSeasonUserData || !currentRewardSeasonUserData->activeEntry) return setState(State::None);
    if (lureSchoolService->isLocked(LureSchoolUnlock::Seasons)) {
        seasonPassWidgetStateEvents.onLockedState();
        return;
    }
    if (seasonRewardsToClaim() || missionRewardsToClaim()) setState(State::HasRewardsToClaim);
    else setState(hasSeenCurrentMissions() ? State::Season : State::New);
}

void SeasonsMainMenuWidgetController::setState(SeasonPassWidgetState state) {
    auto& events = seasonPassWidgetStateEvents;
    switch (state) {
    case State::None: events.onNoneState(); break;
    case State::New: events.onNewState(); break;
    case State::HasRewardsToClaim: events.onRewardsToClaimState(); break;
    case State::Season:
        events.onSeasonState();
        // Only the plain season state refreshes the bar, rank and points; in the others they keep
        // their last values.
        refreshProgress();
        break;
    }
}

void SeasonsMainMenuWidgetController::refreshProgress() {
    const auto entry = currentRewardSeasonUserData ? currentRewardSeasonUserData->activeEntry : nullptr;
    if (!entry) return;
    const auto current = entry->getCurrentStage();
    const auto definition = entry->getStageConfig(current ? current->stage : 0);
    const int required = definition ? definition->pointsRequired : 0;
    const int points = currentRewardSeasonUserData->points;
    if (seasonProgressBar) {
        seasonProgressBar->setMaxValue(float(required));
        seasonProgressBar->SetValue(float(points));
    }
    // With every stage unlocked the rank is the last stage's, where the index says -1.
    if (currentSeasonRank) {
        int rank = entry->getCurrentStageIndex();
        if (rank < 0) rank = entry->stages.empty() ? 0 : entry->stages.back()->stage;
        currentSeasonRank->setText(std::to_string(rank));
    }
    if (seasonProgressField) seasonProgressField->setText(fmt::format("{}/{}", points, required));
}

void SeasonsMainMenuWidgetController::onWidgetPress() {
    const auto setupData = makeRef<UISeasonsController::SetupData>();
    // The count is the one from the last season or mission event, not taken afresh at the press.
    setupData->showTab = totalMissionsDone > 0 ? UISeasonsController::SeasonsScreenTabs::MISSIONS
                                               : UISeasonsController::SeasonsScreenTabs::REWARDS;
    SceneUtils::LoadSceneAsyncAndShow<UISeasonsController>("ui_seasonPass", setupData).done();
}

void SeasonsMainMenuWidgetController::onShowLureSchoolLockedSeasonsFeature() {
    UILureSchoolController::ShowFeatureLockedUI(LureSchoolUnlock::Seasons);
}

} // namespace tidelark
