/*
 * Runs the catch book from opening to dismissal. SetupAsync connects the events and prepares the
 * location picker; ShowAsync then settles the stacking order, waits for both lists and fills them
 * through refreshLocation. That method replaces _road, which the other refreshes and the claim
 * read, so they must not use it before it is filled. Later events refresh either the whole
 * location or just its numbers and fish cells. DismissAsync undoes the connections.
 */
#include "screens/equipment/collections/ui_collections_controller.h"

#include "analytics/analytics_service_api.h"
#include "core/events/event_hub.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "gameplay/collections/collections_manager.h"
#include "gameplay/data/game_asset_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/duel/duel_states.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/header_nav_options.h"
#include "screens/common/nav_bar.h"
#include "screens/common/navigation.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/common/widgets/fish_location_selector.h"
#include "screens/common/widgets/star_road_rows.h"
#include "screens/equipment/collections/collection_fish_controller.h"
#include "screens/equipment/lures/ui_change_lure_controller.h"
#include "screens/rewards/reveal/multi_reward_claimer.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/screens/ui_scene_manager.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

namespace tidelark {

DESCRIBE(UICollectionsController, UISimpleSceneController) {
    FIELDS(onReady, onOwnClose, onLocationChosen, onLocationFixed, locationImage, locationNameField, locationSelector);
    FIELDS(starRoadScrollView, progressSlider, locationStarSlider, maxStars, currentStars, totalPercent);
    FIELDS(fishCollectionScrollView, fishCollectionTemplate, fishCaughtSlider, fishCaughtField, totalFishField);
    METHODS(onSafeToLoadContent, checkReady, refreshUI);
    NEEDS(collectionsManager, fishService, fishingGameManager, gameAssetManager, uiSceneManager);
}

namespace {

// A free function, because the lure screen calls it after the catch book that passed it on has
// been dismissed.
Task<> returnFromLureScreen() {
    co_await SceneUtils::LoadSceneAsyncAndShow(UICollectionsController::scene);
}

} // namespace

bool UICollectionsController::inDuel() const {
    // The manager may be absent, which counts as not being in a duel.
    const auto game = fishingGameManager.get();
    return game && game->isInDuelMode();
}

Ref<UserLocation> UICollectionsController::selectedUserLocation() const {
    return fishService->getSelectedUserLocation(loggedInUser());
}

Task<> UICollectionsController::SetupAsync(Ref<ISetupData> setupData) {
    // Connected before the first fill, so an update can arrive while _road is still empty;
    // refreshUI returns early then.
    collectionsManager->onStarRoadUpdated.connect(this, &UICollectionsController::refreshUI);
    eventHub().subscribe<UserLocationsUpdatedEvent>(this, [this] {
        // A claim that gives lures or rods updates the location too, and must not rebuild the lists.
        if (isReady && selectedUserLocation()->locationId != _road.location->id) refreshLocation();
    });
    eventHub().subscribe<UserFishCollectionUpdatedEvent>(this, &UICollectionsController::onCollectionUpdated);
    locationSelector->OnLocationSelected.connect(this, [this] { onLocationChosen(); });
    co_await locationSelector->InitializeLocationScrollView();
    // The screen may be destroyed while the picker loads, so the base setup runs only if it still
    // exists.
    if (alive()) co_await UISimpleSceneController::SetupAsync(setupData);
}

// Looks for a screen that is showing and was set up with the duel's results state. An empty handle
// means the catch book was opened some other way, and ShowAsync then stacks it by the pages
// instead.
Handle<UISceneBase> UICollectionsController::resultsBeneath() const {
    if (const auto manager = uiSceneManager.get())
        for (const auto& screen : manager->sceneHistory())
            if (screen->IsShowing && as<DuelMatchResultsState>(screen->SceneSetupData())) return screen;
    return {};
}

Task<> UICollectionsController::ShowAsync() {
    _results = resultsBeneath();
    if (_results) {
        // Opened from the rival's profile: over the results and the duel's quick chat above them, and they go with the
        // results however those are left.
        setHighestStackDepth();
        _results->OnDismissed.connect(this, [this] { Dismiss(); });
    } else {
        // A page that rose on top, such as the store over a duel, would cover them; the modals stay above.
        int pages = 0;
        if (const auto manager = uiSceneManager.get())
            for (const auto& screen : manager->sceneHistory())
                if (const auto page = as<UISimpleSceneController>(screen); page && page != this && page->isFullScreen())
                    pages = std::max(pages, page->getHighestStackDepth());
        riseAbove(pages);
        // Over one that rose above the navigation bar they cover the bars too, and need their own close.
        if (const auto navbar = navBarScreen(); navbar && getLowestStackDepth() > navbar->getHighestStackDepth())
            onOwnClose();
    }
    if (inDuel()) keepToTheDuel();
    co_await UISimpleSceneController::ShowAsync();
    // Showing is awaited, and the screen can become invalid meanwhile; its lists must not be
    // touched then.
    if (isInvalid()) co_return;
    // refreshLocation resets both lists and scrolls one of them, so both have to be initialized
    // first.
    co_await waitUntil(
        this, [this] { return starRoadScrollView->IsInitialized() && fishCollectionScrollView->IsInitialized(); });
    refreshLocation();
    postAnalytics("enter-menu", {{"MENU", "COLLECTIONS"}});
    // Set after refreshLocation, because the location handler reads _road.location as soon as this
    // flag is true.
    isReady = true;
    checkReady();
}

// A duel holds the player at its lake, and its header takes no touch: the profile, the store or the settings would lead
// away from the match. The navigation bar stays away, so they bring their own close.
void UICollectionsController::keepToTheDuel() {
    if (const auto header = getComponent<HeaderNavOptions>()) {
        header->options.headerState = HeaderState::Currency_NoInput;
        header->options.navBarState = NavBarState::Hidden;
        header->ActivateHeaderOptions();
    }
    onOwnClose();
    onLocationFixed();
}

// The results, the event hub and the manager may each be gone already, hence the checks.
// Disconnecting from the results first keeps their dismissal from calling Dismiss on a screen that
// is already closing.
Task<> UICollectionsController::DismissAsync() {
    if (_results) _results->OnDismissed.disconnect(this);
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
    if (const auto collections = collectionsManager.get()) collections->onStarRoadUpdated.disconnect(this);
    return UISimpleSceneController::DismissAsync();
}

void UICollectionsController::localizeText() {
    // Before the first fill there is nothing to translate, and ShowAsync fills in the texts
    // itself.
    if (isReady) refreshLocation();
}

void UICollectionsController::onSafeToLoadContent() {
    isSafe = true;
    checkReady();
}

void UICollectionsController::checkReady() {
    // The two flags can come in either order. Both places that set one call this, so the later one
    // raises onReady.
    if (isReady && isSafe) onReady();
}

void UICollectionsController::onCollectionUpdated() {
    // refreshFishCollectionView reads _road.location without a check of its own, so the early
    // return has to stand here.
    if (!_road.location) return;
    refreshUI();
    refreshFishCollectionView();
}

void UICollectionsController::refreshLocation() {
    const auto location = selectedUserLocation()->locationConfig;
    if (locationNameField) locationNameField->setText(location->localizedName());
    if (locationImage)
        locationImage->setResourceImageDefaultOnFail(GameUIUtils::getPathForLocationImage(*location)).done();
    // The new rows must be in _road and in the list before refreshUI runs, since it looks up a
    // row's index in _road and scrolls the list to it.
    _road = {location, starRoadRows(location)};
    starRoadScrollView->data.ResetItems(_road.starLadderViewData);
    refreshFishCollectionView();
    refreshUI();
}

// Rebuilds the cells from scratch and counts along the way. A fish counts as caught once the
// collection has a stat for it at this location. With 8 collectible fish and stats for 3, the
// fields show 8 and 3 and the slider glides to 3 of 8.
void UICollectionsController::refreshFishCollectionView() {
    const auto collection = loggedInUser()->fishCollection;
    std::vector<Ref<BelScrollViewBaseModelPGO>> cells;
    int caught = 0;
    for (const auto& fish : collectibleFish(*fishService, _road.location)) {
        if (collection->getFishStat(_road.location->locationLevel, fish->id)) ++caught;
        cells.push_back(makeRef<CollectionFishScrollModel>(
            fishCollectionTemplate, CollectionFishScrollModel::CollectionFishItemModel{
                                        .fish = fish,
                                        .location = _road.location,
                                        .onClaimTap = {this, &UICollectionsController::OnFishCollectionButtonPressed},
                                        .onFishTap = {this, &UICollectionsController::OnFishSelected}}));
    }
    const int total = int(cells.size());
    fishCollectionScrollView->Data.ResetItems(cells);
    totalFishField->setText(formatNumber(total, "N0"));
    fishCaughtField->setText(formatNumber(caught, "N0"));
    glideTo(*fishCaughtSlider, caught, total);
}

void UICollectionsController::refreshUI() {
    if (!_road.location) return;
    currentStars->setText(std::to_string(_road.stars()));
    maxStars->setText(std::to_string(_road.goal()));
    totalPercent->setText(_road.percentText());
    // Either bar may be unbound, so both are checked; the text fields above are required.
    for (const auto& bar : {locationStarSlider, progressSlider})
        if (bar) glideTo(*bar, _road.stars(), _road.goal());

    // A reward waiting to be claimed comes before the next goal. If 10 is claimed, 20 is claimable
    // and 30 is not reached, the list scrolls to 20, and after that claim to 30. With neither kind
    // left, it stays where it is.
    auto next = _road.firstToClaim();
    if (!next) next = _road.firstNotReached();
    if (next) starRoadScrollView->ScrollTo(_road.indexOf(next), false, true).done();
}

Task<> UICollectionsController::OnFishCollectionButtonPressed(Handle<CollectionFishController> cell) {
    const auto fishId = cell->GetFishData()->id;
    const auto stat = loggedInUser()->fishCollection->getFishStat(_road.location->locationLevel, fishId);
    const auto next = fishService->getNextAvailableFishStarRewardItem(loggedInUser(), fishId);
    // Stops unless a reward is left, the fish has a stat and its best star count reaches the
    // reward. A reward at 3 stars is refused with a best of 2 and claimed with 3.
    if (!next || !stat || next->stars <= 0 || stat->maxStars < next->stars) co_return;

    // Held until the coroutine ends, so input stays locked through the claim request.
    const InputLock lock("FISH_COLLECTION_BUTTON_LOCK", BusyIndicator::Allowed);
    co_await fishService->claimFishStarReward(fishId, next->stars);
    // Uses the reward fetched before the claim, as asking again could return the one after it. The
    // reveal is not awaited, so the lock does not last for it.
    makeRef<MultiRewardClaimer>(RewardDescriptions{UIRewardUtils::getRewardDescription(next)})->run().done();
}

// Gathers what the lure screen needs in a separate object before dismissing, so nothing has to be
// read from this screen afterwards.
Task<> UICollectionsController::OnFishSelected(Handle<CollectionFishController> cell) {
    const auto lureScreen = makeRef<UIChangeLureController::SetupData>();
    lureScreen->fish = cell->GetFishData();
    lureScreen->backAction = returnFromLureScreen;
    // A fish from another lake needs its own surroundings, which are loaded while this screen is
    // still up. The screen may vanish during that wait, hence the check before dismissing; the
    // lure screen opens either way.
    if (const auto& locationId = lureScreen->fish->locationId; locationId != selectedUserLocation()->locationId)
        co_await GameUIUtils::setEnvironment(fishingGameManager.get(), fishService.get(), gameAssetManager.get(),
                                             locationId);
    if (alive()) co_await DismissAsync();
    navigation().goToLureScreen(lureScreen).done();
}

} // namespace tidelark
