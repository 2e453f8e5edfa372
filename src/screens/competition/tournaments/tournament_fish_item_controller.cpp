/*
 * Fills fish tiles and runs their buttons. Data comes in through setData, from a list row or from
 * the grid, and fires the events for caught state, rarity and stars; the lure button then decides
 * which action is offered. The info and equip presses both go through changeLocationIfNecessary,
 * which ends in an exception when the fish's location is locked. Much of this runs across awaits
 * while the tile may get another fish, so the press handlers work on copies taken at the start.
 */
#include "screens/competition/tournaments/tournament_fish_item_controller.h"

#include "core/events/event_hub.h"
#include "core/localization/translate.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/scene/component_queries.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/data/game_asset_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/lure_screen_setup.h"
#include "screens/common/navigation.h"
#include "screens/common/widgets/download_assets_controller.h"
#include "screens/common/widgets/lure_button_controller.h"
#include "screens/competition/tournaments/tournament_fish_row.h"
#include "screens/competition/tournaments/tournament_rows.h"
#include "screens/competition/tournaments/ui_tournaments_controller.h"
#include "screens/menu/locations/ui_location_select_controller.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/fish.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/progression/tournaments/tournament_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/lists/simple_base_vh.h"

namespace tidelark {

DESCRIBE(TournamentFishItemController::StateEvents) {
    FIELDS(onNotCaught, onCaught, onLureNotFound);
}
DESCRIBE(TournamentFishItemController::ContentEvents) {
    FIELDS(onRarity, onRarityName, onStars);
}
DESCRIBE(TournamentFishItemController::FishStateEvents) {
    FIELDS(onUpgradeable, onEquippable, onInfoOnly);
}
DESCRIBE(TournamentFishItemController, Component) {
    FIELDS(stateEvents, contentEvents, fishStateEvents, downloadAssetsController, fishImage, fishName, fishPoints,
           lureButtonContainer);
    METHODS(onInfoPress, onEquipPress, onUpgradePress);
    NEEDS(assetManager, fishDataManager, fishService, fishingGameManager, gameAssetManager);
}
DESCRIBE(TournamentFishGridController, Component) {
    FIELD(fishItems);
    NEEDS(fishService, tournamentService);
}

namespace {

class TournamentFishViewHolder : public ControllerVH<TournamentFishViewModel, TournamentFishItemController> {
    void bind(const Ref<TournamentFishViewModel>& model) override { controller->setData(model); }
    std::string reportedName() const override { return "TournamentFishGridViewModel"; }
};

// Both the tile model and its callback may be empty; then the call does nothing.
void callWith(const TournamentListViewModel::Callback& callback, const Ref<TournamentListViewModel>& model) {
    if (model && callback) callback(model);
}

// Thrown once the player has seen the popup, so that a caller stops without showing a second
// message.
struct LocationLocked : NonFatalException {
    using NonFatalException::NonFatalException;
};

} // namespace

SimpleBaseModel::ViewHolderFactory TournamentFishViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<TournamentFishViewHolder>;
}

void TournamentFishItemController::onCreate() {
    user = loggedInUser();
    // The event can arrive before setData; refreshFishState then returns early because no tile
    // model is set.
    eventHub().subscribe<UserLuresUpdatedEvent>(this, &TournamentFishItemController::refreshFishState);
}

void TournamentFishItemController::setData(const Ref<TournamentFishViewModel>& model) {
    // The lure button gets the fish first, because the other overload ends in refreshFishState,
    // which asks this button what the player can do.
    if (lureButtonContainer && model->fish) lureButtonContainer->setData(model->fish);
    setData(model->fish, model->userLure, model->tournamentViewModel, model->tournamentEntry);
}

void TournamentFishItemController::setData(const Ref<Fish>& shownFish, const Ref<UserLure>& userLure,
                                           const Ref<TournamentListViewModel>& tile,
                                           const Ref<TournamentUserData::TournamentEntry>& tournamentEntry) {
    tournamentListViewModel = tile;
    fish = shownFish;
    // The member is already empty here, so the three press handlers do nothing until a fish is
    // set.
    if (!fish) return;
    fishName->setText(fish->localizedName());
    // Shifts the rarity to an index that starts at common: a rarity of 1 is sent as 0, and
    // generic, which is 0, as -1.
    contentEvents.onRarity(int(fish->rarity) - 1);
    contentEvents.onRarityName(GameUIUtils::getLocalizedRarityName(fish->rarity));

    // Stays empty when the player has no entry, stage 0 has no results yet, or those results lack
    // this fish. Results of other stages are not looked at.
    Ref<TournamentUserData::ChallengeFishStats> best;
    if (tournamentEntry)
        if (const auto stage = tournamentEntry->getStageData(0); stage && stage->objectiveResults)
            best = valueOr(stage->objectiveResults->fishStats, fish->id);
    // A result decides first, and the lure matters only without one. A fish with 3 stars fires
    // onCaught and onStars(3) even if userLure is empty; with no result, an owned lure gives
    // onNotCaught and a missing one onLureNotFound, both with 0 stars.
    if (best) {
        stateEvents.onCaught();
        fishPoints->setText(formatNumber(best->points, "N0"));
        contentEvents.onStars(best->stars);
    } else {
        (userLure ? stateEvents.onNotCaught : stateEvents.onLureNotFound)();
        contentEvents.onStars(0);
    }

    const auto asset = FishDataManager::getFishAssetName(*fish);
    if (assetManager->downloadRequiredForAssets({asset})) {
        const Promise<> downloaded;
        downloadAssetsController->downloadAssets({asset}, downloaded, false);
        // A failed or cancelled download ends quietly here and leaves the picture as it was.
        showPictureWhenDownloaded(downloaded).catch_(noOwner, [] {}).done();
    } else {
        showPicture();
    }
    refreshFishState();
}

void TournamentFishItemController::showPicture() {
    // Reads the member and not a captured fish, so a download that finishes after the tile was
    // given another fish still shows the present one.
    if (!fish || !fishDataManager) return;
    const auto sprite = fishDataManager->GetFishSpriteFromFish(*fish);
    if (sprite && fishImage) fishImage->setSprite(sprite);
}

/// A round's fish share a bundle and so arrive together: read in the frame of the download, their models made it the
/// longest of the screen.
Task<> TournamentFishItemController::showPictureWhenDownloaded(Promise<> downloaded) {
    co_await downloaded;
    // The tile may be destroyed during either wait, so alive() is checked again after each before
    // members are touched.
    if (!alive() || !fishDataManager) throw Cancelled();
    co_await fishDataManager->waitForLoadTurn();
    if (!alive()) throw Cancelled();
    showPicture();
}

void TournamentFishItemController::refreshFishState() {
    if (!tournamentListViewModel) return;
    // The order sets the priority: a lure that can be both upgraded and equipped offers the
    // upgrade.
    if (lureButtonContainer->isUpgradeable()) fishStateEvents.onUpgradeable();
    else if (lureButtonContainer->isEquippable()) fishStateEvents.onEquippable();
    else fishStateEvents.onInfoOnly();
}

void TournamentFishItemController::onUpgradePress() {
    if (!fish) return;
    navigation().upgradeLure(fish->id, true).done();
    if (tournamentListViewModel) callWith(tournamentListViewModel->onFishUpgrade, tournamentListViewModel);
}

void TournamentFishItemController::onInfoPress() {
    if (!fish) return;
    if (tournamentListViewModel) callWith(tournamentListViewModel->onFishInfo, tournamentListViewModel);
    handleFishPress().done();
}

namespace {

Task<> reopenHub() {
    co_await SceneUtils::LoadSceneAsyncAndShow<UITournamentsController>("ui_modalMenu_tournamentsHUB");
}

} // namespace

// Static, so it needs nothing from a tile that may go away with the hub. The hub is dismissed only
// after the lure screen has been reached, and since it is then gone, the back action has to load
// it again.
Task<> TournamentFishItemController::openLureScreen(Ref<Fish> shown) {
    auto setupData = makeRef<LureScreenSetupData>();
    setupData->fish = shown;
    setupData->noUnderwaterTransition = true;
    setupData->backAction = {noOwner, [] { return reopenHub(); }};
    co_await navigation().goToLureScreen(setupData);
    dismissTournamentsHub();
    navigation().dismissAllEventsUI().done();
}

Task<> TournamentFishItemController::handleFishPress() {
    // The lambda holds this fish itself, because the member may change before the location is
    // ready.
    const auto shown = fish;
    const Callback<Task<>()> onLocationReady{noOwner, [shown] { return openLureScreen(shown); }};
    // A locked location has been explained already, and a cancelled change needs no word.
    co_await outcomeOf(changeLocationIfNecessary(onLocationReady));
}

void TournamentFishItemController::onEquipPress() {
    if (fish) handleEquipPress().done();
}

Task<> TournamentFishItemController::handleEquipPress() {
    const auto shown = fish;
    const auto tile = tournamentListViewModel;
    const auto player = user;
    // The lure is already selected, so there is no travel and no service call; the tile's callback
    // still runs, as after a real change.
    if (player->inventory->selectedUserLocation &&
        shown->id == player->inventory->selectedUserLocation->selectedLureId) {
        callWith(tile ? tile->onFishEquipped : nullptr, tile);
        co_return;
    }
    // Going on after a failed change would equip a lure of another location and make its fish the current one.
    if (co_await outcomeOf(changeLocationIfNecessary({}))) co_return;

    // Input stays locked while the selection is being made. If selectLure throws, the lines after
    // it are skipped, so neither the current fish nor the tile's callback runs ahead of the stored
    // selection.
    InputLock lock("EQUIP_LURE_LOCK");
    co_await fishService->selectLure(player, shown->id);
    lock.release();
    if (fishingGameManager) fishingGameManager->SetCurrentFish(shown);
    if (tile) callWith(tile->onFishEquipped, tile);
}

// Works in steps: refuse a locked location, download what it lacks, then change the scene. Callers
// wrap it in outcomeOf, so a failure at any step reaches them as a result and not as an exception.
Task<> TournamentFishItemController::changeLocationIfNecessary(Callback<Task<>()> onLocationReady) {
    const auto locationId = fish->locationId;
    const auto userLocation = fishService->getUserLocation(user, locationId);
    if (!userLocation) {
        std::string name;
        // The player has no entry for this location, so its name is taken from the shared game
        // data; it stays empty if the id is not found there.
        for (const auto& [id, location] : cachedGameData()->fishingLocations)
            if (id == locationId) {
                name = location->localizedName();
                break;
            }
        GenericPopup::show(translate("common.alert"), translate("location.locked-warning", {{"location_name", name}}))
            .done();
        throw LocationLocked("Location Locked");
    }

    const auto assets = gameAssetManager->getDLCAssetsForLocation(locationId);
    if (assetManager->downloadRequiredForAssets(assets))
        co_await GameUIUtils::downloadLocationAssets(userLocation, assets, {noOwner, [] { dismissTournamentsHub(); }});

    const auto travel = co_await GameUIUtils::changeSceneIfNecessary(fishService.get(), gameAssetManager.get(),
                                                                     locationId, onLocationReady);
    // With no travel to wait for, the callback is started here and not awaited. Otherwise
    // changeSceneIfNecessary has already been given it, so calling it here as well could run it
    // twice.
    if (!travel) {
        if (onLocationReady) onLocationReady().done();
    } else {
        co_await travel->onLocationSelectedTask();
    }
}

void TournamentFishItemController::dismissTournamentsHub() {
    // Does nothing when no hub is open, so the callers need not check.
    if (const auto hub = findComponent<UITournamentsController>()) hub->DismissAsync().done();
}

void TournamentFishGridController::onCreate() {
    // New tournament data changes points and stars, so the grid reads the entry again and refills
    // its tiles from the model it kept.
    eventHub().subscribe<TournamentUserDataUpdatedEvent>(this, &TournamentFishGridController::refreshFishUI);
}

void TournamentFishGridController::setData(const Ref<TournamentFishGridViewModel>& model) {
    tournamentFishGridViewModel = model;
    refreshFishUI();
}

void TournamentFishGridController::refreshFishUI() {
    const auto& model = tournamentFishGridViewModel;
    if (!model || !model->tournamentViewModel || !model->tournamentViewModel->tournament) return;
    const auto entry = tournamentService->getUserTournamentEntry(model->tournamentViewModel->tournament->id);
    // The tiles are fixed and the list varies: with 5 tiles and 3 fish, tiles 0 to 2 are filled
    // and shown and tiles 3 and 4 hidden. Ids beyond the last tile are not shown.
    for (size_t index = 0; index < fishItems.size(); ++index) {
        const bool used = index < model->fish.size();
        if (used) {
            const auto& id = model->fish[index];
            fishItems[index]->setData(fishService->getFish(id), fishService->getUserLure(loggedInUser(), id),
                                      model->tournamentViewModel, entry);
        }
        fishItems[index]->node()->setActive(used);
    }
}

} // namespace tidelark
