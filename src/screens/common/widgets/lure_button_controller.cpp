/*
 * Shows one fish's lure on a button, with its picture, level, copies, chance and state. A list's
 * row comes in through setup, which connects the row model and then calls setData; setData can
 * also be called directly, without a row. It writes what belongs to the fish, starts the picture,
 * and leaves to RefreshLureInfo what depends on the player. Later signals from the player, the
 * game and the row repeat the parts they touch, so these steps must stand being run again.
 */
#include "screens/common/widgets/lure_button_controller.h"

#include "assets/asset_manager.h"
#include "core_extras/percent_text.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/navigation.h"
#include "screens/common/tournament_rules.h"
#include "screens/common/widgets/download_assets_controller.h"
#include "screens/common/widgets/lure_button_row.h"
#include "services/player/client_settings.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/lure_school/lure_school_service_api.h"
#include "services/player/user_service_api.h"
#include "services/progression/tournaments/tournament_service_api.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {

DESCRIBE(LureButtonController, Component) {
    FIELDS(downloadAssetsController, fishLevel, numLures, fishNameLabel, rarityLabel, chanceLabel, locationText,
           upgradeBar, fishImage, locationImage);
    FIELDS(isNotSelectedEvent, isSelectedEvent, isFTUEEvent, isFTUESelectedEvent, isAvailableEvent, isLockedEvent,
           isAvailableButDisabled, isUpgradeableEvent, isNew, isTournamentFish, onRarity, onChanceEnabled,
           onChanceDisabled);
    METHODS(OnTap, onUpgradePressed, SetIsOn, SetIsOff, setIsNew, setFtueFishSelected);
    NEEDS(assetManager, ftueManager, fishDataManager, fishService, fishingGameManager, lureSchoolService,
          tournamentService);
}

namespace {

void fill(const Handle<Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

} // namespace

// Outside duels there is one fixed fish. In duels it is the first lure until that step is
// complete, then the second, and an empty id once both are done.
std::string LureButtonController::tutorialFish(bool duelFlavour) const {
    if (!duelFlavour) return FTUEManager::FTUE_LURE_TO_UPGRADE;
    if (!ftueManager->isH2HLure1Complete()) return FTUEManager::FTUE_LURE1_H2H_TO_UPGRADE;
    return ftueManager->isH2HLure2Complete() ? "" : FTUEManager::FTUE_LURE2_H2H_TO_UPGRADE;
}

void LureButtonController::onCreate() {
    eventHub().subscribe<UserLuresUpdatedEvent>(this, &LureButtonController::handleLuresUpdated);
    if (const auto game = fishingGameManager.get()) {
        game->OnLureHilite.connect(this, &LureButtonController::handleLureHilite);
        game->OnBoostUpdated.connect(this, &LureButtonController::RefreshLureInfo);
    }
}

void LureButtonController::setup(const Ref<LureButtonScrollModel>& rowModel) {
    // A recycled button lets go of its former row, whose selection or highlight would otherwise
    // still change it.
    if (model) {
        model->onSelectionChanged.disconnect(this);
        model->onHighlighted.disconnect(this);
    }
    model = rowModel;
    // Belongs to the former row's fish; if kept, the tutorial's fish would look selected before
    // anyone chose it.
    isFtueFishSelected = false;
    onTap = model->onTap;
    model->onSelectionChanged.connect(this, &LureButtonController::showSelection);
    model->onHighlighted.connect(this, &LureButtonController::handleHighlighted);
    // Comes last, because showing the selection and the state reads the model and the flag set
    // above.
    setData(model->lure);
}

void LureButtonController::setData(const std::string& fishId) {
    setData(fishService->getFish(fishId));
}

void LureButtonController::setData(const Ref<Fish>& shownFish) {
    fish = shownFish;
    localizeText();
    // Sent one lower than the enum's value, so 3 goes out as 2.
    onRarity(int(fish->rarity) - 1);
    isTournamentFish(TournamentRules::isFishInActiveTournament(
        {ftueManager.get(), lureSchoolService.get(), fishService.get(), tournamentService.get()}, fish->id));
    // Not awaited, as it may have to download first; the rest of the button is filled meanwhile.
    showPicture().done();
    showSelection();
    RefreshLureInfo();
}

void LureButtonController::localizeText() {
    const auto fishes = fishService.get();
    // Without a fish or the service there is nothing to name yet; setData calls this again once a
    // fish is set.
    if (!fish || !fishes) return;
    fill(fishNameLabel, fish->localizedName());
    fill(rarityLabel, GameUIUtils::getLocalizedRarityName(fish->rarity));

    const auto location = fishes->getFishingLocationConfig(fish->locationId);
    // An unknown location empties the text, so that a recycled button does not keep the former
    // fish's location.
    fill(locationText, location ? location->localizedName() : "");
    if (locationImage && location)
        locationImage->setResourceImageDefaultOnFail(GameUIUtils::getPathForLocationImage(*location)).done();
}

Task<> LureButtonController::showPicture() {
    // Keeps the name that was asked for, to compare it after the wait with that of the fish shown
    // by then.
    const AssetList assets{FishDataManager::getFishAssetName(*fish)};
    if (const auto missing = assetManager->getBundlesToDownload(assets, true); !missing.empty()) {
        // Without a controller the missing bundles cannot be fetched here, so the task ends.
        if (!downloadAssetsController) co_return;
        const Promise<> downloaded;
        downloadAssetsController->downloadBundles(missing, downloaded, false);
        if (co_await outcomeOf(downloaded)) co_return;
        // The row may have been recycled meanwhile.
        if (!alive() || FishDataManager::getFishAssetName(*fish) != assets.front()) co_return;
    }
    const auto fishData = fishDataManager.get();
    if (!fishImage || !fishData) co_return;
    if (const auto sprite = fishData->GetFishSpriteFromFish(*fish)) fishImage->setSprite(sprite);
}

void LureButtonController::showSelection() const {
    // Without a row there is no selection, and neither event is raised.
    if (model) (model->isSelected ? isSelectedEvent : isNotSelectedEvent)();
}

// The order matters: showChance and showCopies read userLure, and UpdateLureState also reads
// _isUpgradeable, which showCopies sets. A player without this lure has an empty userLure, which
// leads to the locked state outside the tutorial.
void LureButtonController::RefreshLureInfo() {
    const auto user = loggedInUser();
    if (!fish || !user) return;
    userLure = fishService->getUserLure(user, fish->id);
    showNewMark();
    showChance();
    showCopies();
    UpdateLureState();
}

void LureButtonController::showNewMark() const {
    isNew(loggedInUser()->clientSettings->newLureInstances.contains(fish->id));
}

void LureButtonController::showChance() const {
    const auto game = fishingGameManager.get();
    (game->Boosts().contains(BoostType::chance) ? onChanceEnabled : onChanceDisabled)();
    if (userLure) fill(chanceLabel, percentText(game->getChancePercentForLure(userLure)));
}

// With 3 copies where the next level needs 10, the text is 3/10 and the bar stands at 0.3. With 12
// the text is 12/10, the bar is full and the lure is upgradeable. At the last level the bar is
// full too, but the lure is not upgradeable.
void LureButtonController::showCopies() {
    float progress = 0;
    // Reset first, because a lure that is locked or at its last level does not set it again.
    _isUpgradeable = false;
    fill(fishLevel, userLure ? formatNumber(userLure->level, "N0") : "");
    if (!userLure) {
        fill(numLures, "");
    } else if (const auto next = userLure->lureUpgradeConfig->nextLevelLureUpgradeConfig) {
        fill(numLures, formatText("{0}/{1}", userLure->instances, next->instances));
        _isUpgradeable = userLure->instances >= next->instances;
        // The counts are cast before dividing, as whole numbers would turn 3 of 10 into 0. The cap
        // at 1 keeps spare copies from overfilling the bar.
        progress = _isUpgradeable ? 1 : float(userLure->instances) / float(next->instances);
    } else {
        fill(numLures, translate("common.maxed"));
        progress = 1;
    }
    if (upgradeBar) upgradeBar->setValue(progress);
}

// The tutorial overrides the player's own state. After it, locked must be tested before the rest,
// and upgradeable before available, since an upgradeable lure is available as well.
void LureButtonController::UpdateLureState() const {
    if (model && model->isFtueOn) showTutorialState();
    else if (!userLure) isLockedEvent();
    else if (_isUpgradeable) isUpgradeableEvent();
    else isAvailableEvent();
}

// Only the target fish stands out. In duels, other lures that the player owns show as available
// but disabled; in the classic tutorial they look locked, owned or not. With no target left, no
// event is raised and the button stays as it was.
void LureButtonController::showTutorialState() const {
    const bool duelFlavour = loggedInUser()->isH2hFtue;
    const std::string target = tutorialFish(duelFlavour);
    if (target.empty()) return;
    if (fish->id == target) (isFtueFishSelected ? isFTUESelectedEvent : isFTUEEvent)();
    else if (duelFlavour && userLure) isAvailableButDisabled();
    else isLockedEvent();
}

void LureButtonController::handleHighlighted() {
    // Centring the row has just taken it off the new lures. The scene's highlight may have moved to this fish before
    // that, when the row was tapped, and would not tell again.
    showNewMark();
    const auto tutorial = ftueManager.get();
    // During the classic tutorial any highlighted fish gets the mark, but showTutorialState heeds
    // it only for the target. Each duel lure gets it only while its own step is open.
    const bool inClassicTutorial = !loggedInUser()->isH2hFtue && !tutorial->isFTUEComplete();
    const bool isFirstLure = !tutorial->isH2HLure1Complete() && fish->id == FTUEManager::FTUE_LURE1_H2H_TO_UPGRADE;
    const bool isSecondLure = !tutorial->isH2HLure2Complete() && fish->id == FTUEManager::FTUE_LURE2_H2H_TO_UPGRADE;
    if (inClassicTutorial || isFirstLure || isSecondLure) setFtueFishSelected();
}

// The mark lasts until the next setup. The state is raised again at once, because a highlight
// alone does not refresh it.
void LureButtonController::setFtueFishSelected() {
    isFtueFishSelected = true;
    UpdateLureState();
}

void LureButtonController::onUpgradePressed() const {
    if (!fish) return;
    // The tutorial is told before the upgrade opens, and the navigation is not awaited.
    ftueManager->onUpgradeLurePressed();
    navigation().upgradeLure(fish->id, true).done();
}

void LureButtonController::handleLuresUpdated(const UserLuresUpdatedEvent& event) {
    const auto isShown = [this](const Ref<UserLure>& lure) { return lure->fishId == fish->id; };
    // Refreshes only when this fish's lure is among those updated, which spares the other buttons
    // of a list. The fish is tested first because isShown reads its id.
    if (fish && std::ranges::any_of(event.userLures, isShown)) RefreshLureInfo();
}

void LureButtonController::handleLureHilite(const Ref<Fish>& highlighted) const {
    // The highlight may be empty. For this fish only the new mark is read again, as level, copies
    // and state do not depend on the highlight.
    if (fish && highlighted && highlighted->id == fish->id) showNewMark();
}

} // namespace tidelark
