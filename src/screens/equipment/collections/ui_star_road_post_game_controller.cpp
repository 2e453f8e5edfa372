/*
 * Walks the player through the result of a catch as a small state machine driven by onContinue:
 * star road, new fish pages, location progress, exit. SetupAsync compares the collection with the
 * snapshot held by the collections manager, and keeps the new rows in _road and the new species in
 * newFish. currentState decides which texts are set and whether a fish page may be filled, so it
 * changes before the matching event is raised. Whether a new fish counts in a tournament picks the
 * variant of the first and last steps.
 */
#include "screens/equipment/collections/ui_star_road_post_game_controller.h"

#include "core/startup/service_locator.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/math/random.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/collections/collections_manager.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/game_state.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/common/tournament_rules.h"
#include "screens/common/widgets/star_road_rows.h"
#include "screens/equipment/collections/collection_fish_controller.h"
#include "services/player/client_settings.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/lure_school/lure_school_service_api.h"
#include "services/player/save_client_settings.h"
#include "services/progression/tournaments/tournament_service_api.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/controls/numbers/tween_glyph_numerical_value.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

namespace tidelark {

DESCRIBE(UIStarRoadPostGameController::StateEvents) {
    FIELDS(onStarRoad, onStarRoadTourney, onCollectionUpdate, onCollectionRefresh, onLocation, onLocationTourney);
}

DESCRIBE(UIStarRoadPostGameController::ContentEvents) {
    FIELDS(onNewStars, onCollectionName, onFishImage, onLocationProgressTitle);
}

DESCRIBE(UIStarRoadPostGameController, UISimpleSceneController) {
    FIELDS(stateEvents, contentEvents, totalPercentField, progressSlider, starRoadScrollView);
    FIELDS(fishRows, newFishCounter, maxFishField, newFishRadial);
    METHODS(onContinue, onGoToTournaments, animateStars, populateFishStatsForCurrentFish, onCollectionRefresh);
    NEEDS(collectionsManager, fishDataManager, fishService, fishingGameManager, ftueManager, lureSchoolService,
          tournamentService);
}

void UIStarRoadPostGameController::postTutorialStep(const std::string& step) const {
    // Once the tutorial is complete, nothing is sent, so callers need not check.
    if (!ftueManager->isFTUEComplete()) ftueManager->sendAnalyticsForFTUEStep(step);
}

Task<> UIStarRoadPostGameController::SetupAsync(Ref<ISetupData> setupData) {
    gameState = ConvertSetupData<GameState>(setupData);
    // The list has to be initialized before its rows are set and it is scrolled.
    co_await waitUntil(this, [this] { return starRoadScrollView->IsInitialized(); });

    const auto collections = collectionsManager.get();
    const auto location = fishingGameManager->currentLocation;
    _road = {location, starRoadRows(location, collections->getOriginalCollectionSnapshot())};
    newFish = collections->getNewFishSinceSnapshot();
    // Has to follow the filling of _road, because localizeText returns at once while there is no
    // location.
    localizeText();
    starRoadScrollView->data.ResetItems(_road.starLadderViewData);
    refreshUI();
    (tournamentFish().empty() ? stateEvents.onStarRoad : stateEvents.onStarRoadTourney)();
    co_await UISimpleSceneController::SetupAsync(setupData);
}

void UIStarRoadPostGameController::refreshUI() {
    totalPercentField->setText(_road.percentText());
    glideTo(*progressSlider, _road.stars(), _road.goal());
    // Scrolls to the spacer row linked to the next milestone, not to the milestone itself as the
    // catch book does. Once all are reached, the list is not scrolled.
    if (const auto next = _road.firstNotReached())
        starRoadScrollView->ScrollTo(_road.indexOf(next->emptyRowModel), false, true).done();
}

// Sets the texts of the current step. The fish pages have none here, so a language change during
// FISH_STATS does nothing.
void UIStarRoadPostGameController::localizeText() {
    if (!_road.location) return;
    const auto name = _road.location->localizedName();
    if (currentState == StarRoadState::STAR_ROAD) {
        const int stars = collectionsManager->getStarsEarnedSinceSnapshot();
        contentEvents.onNewStars(translate("collections.new-stars", {{"stars", std::to_string(stars)}}));
        contentEvents.onCollectionName(translate("collections.starRoad-title", {{"name", name}}));
    } else if (currentState == StarRoadState::LOCATION) {
        contentEvents.onLocationProgressTitle(translate("collections.location-progress-title", {{"location", name}}));
    }
}

Task<> UIStarRoadPostGameController::animateStars() {
    // Milestones without a callable animation are skipped; awaiting the others keeps them from
    // overlapping.
    for (const auto& milestone : _road.milestones())
        if (milestone->onAnimateStars.callable()) co_await milestone->onAnimateStars();
}

// The star road is tested first, because with several new fish hasMoreFish() is already true
// there. With three new fish, the first press opens page one, the next two turn to pages two and
// three, the fourth shows the location and the fifth exits. By the location step the index is on
// the last fish, so hasMoreFish() is false.
void UIStarRoadPostGameController::onContinue() {
    if (currentState == StarRoadState::STAR_ROAD) {
        postTutorialStep("star_menu_continue_click");
        onCollectionUpdate();
    } else if (hasMoreFish()) {
        onCollectionRefresh();
    } else if (currentState == StarRoadState::FISH_STATS) {
        postTutorialStep("new_fish_caught_continue_click");
        gotoLocationState();
    } else {
        postTutorialStep("location_collection_click");
        exit();
    }
}

void UIStarRoadPostGameController::onCollectionUpdate() {
    // Duels skip the fish and location steps. Without new fish there is no page to show, and
    // newFish[0] would not exist.
    if (fishingGameManager->isInDuelMode() || newFish.empty()) return exit();
    initCollectionsUI();
    // Must be set before the event, since populateFishStatsForCurrentFish ignores calls in any
    // other state.
    currentState = StarRoadState::FISH_STATS;
    stateEvents.onCollectionUpdate();
}

// Starts the counter and the radial at the old count and gives them the new one as target. With 4
// species in the snapshot and 2 new ones, they run from 4 to 6, and with 12 collectible fish the
// field reads "/12".
void UIStarRoadPostGameController::initCollectionsUI() {
    const auto before = collectionsManager->getOriginalCollectionSnapshot()->fishStats.size();
    const auto now = before + newFish.size();
    const auto total = collectibleFish(*fishService, _road.location).size();
    newFishCounter->setValue(float(before));
    newFishCounter->TargetValue = int64_t(now);
    newFishRadial->setMaxValue(float(total));
    newFishRadial->SetValue(float(before));
    newFishRadial->SetSliderTargetValue(float(now));
    maxFishField->setText(fmt::format("/{}", total));
}

void UIStarRoadPostGameController::populateFishStatsForCurrentFish() {
    if (currentState != StarRoadState::FISH_STATS) return;
    const auto fish = fishService->getFish(newFish[currentFishIndex]);
    contentEvents.onFishImage(fishDataManager->GetFishSpriteFromFish(*fish));

    auto shown = collectibleFish(*fishService, _road.location);
    // Taken out before the shuffle and put back in front, so the new fish fills the first cell and
    // does not appear twice. The rest are in random order, so its neighbours vary.
    std::erase(shown, fish);
    Random().shuffle(shown);
    shown.insert(shown.begin(), fish);
    for (size_t index = 0; index < fishRows.size(); ++index) {
        const auto& cell = fishRows[index];
        // Surplus cells are hidden: with 5 cells and 3 fish, the last two go inactive and get no
        // data.
        cell->node()->setActive(index < shown.size());
        if (index >= shown.size()) continue;
        // No tap handlers are given, unlike in the catch book.
        cell->SetData(makeRef<CollectionFishScrollModel>(
            cell->getComponent<RectTransform>(),
            CollectionFishScrollModel::CollectionFishItemModel{.fish = shown[index], .location = _road.location}));
    }
}

void UIStarRoadPostGameController::onCollectionRefresh() {
    // Keeps currentFishIndex within newFish for callers other than onContinue, which checks
    // beforehand. The index moves before the event, so a page filled in response shows the next
    // fish.
    if (!hasMoreFish()) return;
    ++currentFishIndex;
    stateEvents.onCollectionRefresh();
}

void UIStarRoadPostGameController::gotoLocationState() {
    currentState = StarRoadState::LOCATION;
    (tournamentFish().empty() ? stateEvents.onLocation : stateEvents.onLocationTourney)();
    // Comes after the state change, because the state selects the location title.
    localizeText();
}

std::string UIStarRoadPostGameController::tournamentFish() const {
    const TournamentRules::FishRules rules{ftueManager.get(), lureSchoolService.get(), fishService.get(),
                                           tournamentService.get()};
    // Gives the id of the first match in newFish order; the default string is empty, which callers
    // take as "none".
    return firstOrDefault(newFish, [&rules](const std::string& fishId) {
        return TournamentRules::isFishInActiveTournament(rules, fishId);
    });
}

void UIStarRoadPostGameController::exit() {
    // Lets the first call through and ignores later ones, so a second tap cannot raise the done
    // event or dismiss twice.
    if (std::exchange(_exiting, true)) return;
    // When a fishing state is attached, it is told that the step is done and this method does not
    // dismiss the screen itself.
    if (gameState) gameState->RaiseDoneEvent();
    else Dismiss();
}

Task<> UIStarRoadPostGameController::onGoToTournaments() {
    // Stores the tournament of the matching fish as the last one visited before the hub opens.
    // Without a match the setting keeps its old value. The save is started but not awaited.
    if (const auto fishId = tournamentFish(); !fishId.empty()) {
        clientSettings().lastTournamentInteracted =
            TournamentRules::getFishTournamentID(*fishService, *tournamentService, fishId);
        saveClientSettings().done();
    }
    // Leaves first, then opens the hub; the load uses no members, so it does not depend on this
    // screen still being there.
    exit();
    co_await SceneUtils::LoadSceneAsyncAndShow("ui_modalMenu_tournamentsHUB");
}

} // namespace tidelark
