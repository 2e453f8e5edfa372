// The lure picker's panel about the highlighted fish.
#include "core_extras/percent_text.h"
#include "engine/text/label.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/tournament_rules.h"
#include "screens/common/widgets/rod_buttons.h"
#include "screens/common/widgets/ui_star_level_controller.h"
#include "screens/equipment/lures/lure_texts.h"
#include "screens/equipment/lures/ui_change_lure_controller.h"
#include "screens/equipment/lures/ui_upgrade_lure_controller.h"
#include "screens/tutorial/guided_steps_manager.h"
#include "services/player/fishing/fish_collection.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/lure_school/lure_school_service_api.h"
#include "services/player/user_service_api.h"
#include "services/progression/tournaments/tournament_service_api.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

namespace tidelark {

// Redraws the whole panel from highlightedLureFishId. Calls made before the screen is showing do
// nothing, which is why ShowAsync calls it once more at its end.
void UIChangeLureController::refreshUI() {
    if (!IsShowing) return;
    const auto fish = fishService->getFish(highlightedLureFishId);
    const auto lure = highlightedLure();
    const auto stats =
        loggedInUser()->fishCollection->getFishStat(selectedLocation()->locationConfig->locationLevel, fish->id);

    // A missing stat counts as never caught, and gives a record of 0 and no stars below. The
    // tutorial methods run after this one, so their events land on top of the ordinary state.
    showLureState(lure, bool(stats));
    showFish(*fish);
    if (lure) showLure(*lure);
    showSelectedRod();
    recordFish->setText(formatNumber(stats ? stats->maxPoints : 0, "N0"));
    starLevel->displayStars(stats ? stats->maxStars : 0);

    const auto tutorial = ftueManager.get();
    lureButtonScrollView->draggable = tutorial->isFTUEComplete();
    if (tutorial->isH2hFtue()) showDuelTutorial();
    else showClassicTutorial();
    // Fires on each refresh, not just once, until onLureFtueComplete marks the guide as done.
    if (tutorial->isFTUEComplete() && !guidedStepsManager->lureGuideComplete()) onPostFtueLureTutorial();
}

void UIChangeLureController::showLureState(const Ref<UserLure>& lure, bool caught) const {
    // Fires exactly one event. Without a lure, the choice is whether the fish was ever caught;
    // with one, it is equipped or not, crossed with upgradable or not. An equipped lure with an
    // upgrade available gives onUpgradable.
    if (!lure) return (caught ? onCaughtNoInstances : onDefaultNotFound)();
    const bool upgradable = !UIUpgradeLureController::getAvailableUpgrades(lure).empty();
    if (isEquipped(lure->fishId)) (upgradable ? onUpgradable : onDefault)();
    else (upgradable ? onEquipableAndUpgradeable : onEquipable)();
}

void UIChangeLureController::showFish(const Fish& fish) const {
    (fish.rarity == RarityType::generic ? isGeneric : isNotGeneric)();
    // Sent one lower than the enum value, so a rarity of value 3 arrives as 2.
    onRarity(int(fish.rarity) - 1);
    rarity->setText(GameUIUtils::getLocalizedRarityName(fish.rarity));
    stamina->setText(formatNumber(fish.stamina));
    fishName->setText(fish.localizedName());
    fishNameDescription->setText(fish.localizedName());
    fishDescription->setText(fish.localizedDescription());
    onTournamentFish(TournamentRules::isFishInActiveTournament(
        {ftueManager.get(), lureSchoolService.get(), fishService.get(), tournamentService.get()}, fish.id));
}

void UIChangeLureController::showLure(const UserLure& lure) const {
    level->setText(formatNumber(lure.level));
    chance->setText(percentText(lure.lureUpgradeConfig->currentChance));
    weight->setText(
        GameUIUtils::getLocalizedWeightMeasurement(fishService->getAverageFishWeight(lure.fishId, lure.level)));

    const auto next = lure.lureUpgradeConfig->nextLevelLureUpgradeConfig;
    // No next config means the top level: the bar is filled to its maximum and the cost text is
    // left as it was.
    if (!next) {
        instances->setText("MAX");
        instancesSlider->SetValue(instancesSlider->maxValue());
        return;
    }
    upgradeCost->setText(coinPriceText(fishService->getLureUpgradeCoinCost(lure.fishId, next->level)));
    instances->setText(formatText("{0}/{1}", lure.instances, next->instances));
    // The maximum is set before the value so that the value is measured against the new range.
    // With 7 instances of 10 needed, the text reads 7/10 and the bar gets a maximum of 10 and a
    // value of 7.
    instancesSlider->setMaxValue(float(next->instances));
    instancesSlider->SetValue(float(lure.instances));
}

void UIChangeLureController::showSelectedRod() const {
    // Without a lure or a selected rod the button keeps the rod it last showed. setHighlightedItem
    // also calls this, so the rod changes with the highlight even while refreshUI is still held
    // back.
    if (const auto lure = highlightedLure(); lure && lure->selectedUserRod) rodButton->setRod(lure->selectedUserRod);
}

void UIChangeLureController::showLocationImage() const {
    locationImage
        ->setResourceImageDefaultOnFail(GameUIUtils::getPathForLocationImage(*selectedLocation()->locationConfig))
        .done();
}

} // namespace tidelark
