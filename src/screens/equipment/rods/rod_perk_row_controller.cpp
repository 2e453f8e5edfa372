/*
 * Fills one perk row, from a list model or from separate values, and steps it through the results
 * of a redraw. setData leads to setPerk and setLockedText. setPerk stores the perk type and the
 * amount, and later calls build on both: checkNewValue compares with the stored amount, and
 * setTooltipData uses the stored type, so setPerk has to run before them. RedrawPerkRowController
 * stands apart and writes the two prices when it starts.
 */
#include "screens/equipment/rods/rod_perk_row_controller.h"

#include "core/localization/translate.h"
#include "core_extras/percent_text.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "screens/common/widgets/generic_tooltip_controller.h"
#include "screens/equipment/rods/rod_rows.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "ui_framework/sprites/ui_sprite_manager.h"
#include "ui_toolkit/controls/bel_toggle.h"

namespace tidelark {

DESCRIBE(RodPerkRowController::StateEvents) {
    FIELDS(onUnlocked, onLocked);
}
DESCRIBE(RodPerkRowController, Component) {
    FIELDS(stateEvents, perkIcon, perkName, perkQty, fishName, rarityName, lockedPerkText);
    FIELDS(fishNameContainer, rarityContainer, tooltipField, onRarity, onRarityText);
    FIELDS(onDrawSingle, onDrawBulk, onFinishedIncrease, onFinishedDecrease);
    METHODS(emitStateEvent, raiseDrawBulk, setTooltipData, disableToolTipButton, enableToolTipButton);
    NEEDS(fishService, uiSpriteManager);
}
DESCRIBE(RedrawPerkRowController, Component) {
    FIELDS(singleDrawCost, bulkDrawCost);
}

void RodPerkRowController::setData(const RodPerksScrollViewModel& model) {
    setPerk(model.perkType, model.amount, model.rarity, model.fishId);
    setLockedText(model.level);
}

void RodPerkRowController::setPerk(RodPerkType type, float perkAmount, RarityType rodRarity,
                                   const std::string& rodWeightPerkFishId) {
    perkType = type;
    currentAmount = perkAmount;
    showAmount(perkAmount);
    perkIcon->setSprite(uiSpriteManager->getSpriteByPerkType(type));
    perkName->setText(translate("perk.name." + enumName(type)));
    // The listeners count rarities from 0, so an enum value of 3 is sent as 2.
    onRarity(int(rodRarity) - 1);
    onRarityText(int(rodRarity) - 1);

    // A perk tied to rarity shows the rarity's name. Of the others, weight_fish names one fish,
    // looked up by rodWeightPerkFishId; the rest say "any fish", and the id is not read for them.
    if (dependsOnRarity(type)) {
        rarityName->setText(translate("rarity." + enumName(rodRarity)));
        onRarity(int(rodRarity) - 1);
    } else if (type != RodPerkType::weight_fish) fishName->setText(translate("rods.perk.any-fish"));
    else fishName->setText(fishService->getFish(rodWeightPerkFishId)->localizedName());
    // Both containers take the same test, one of them negated, so the row shows either the rarity
    // or the fish name.
    rarityContainer->setActive(dependsOnRarity(type));
    fishNameContainer->setActive(!dependsOnRarity(type));
}

void RodPerkRowController::setLockedText(int level) const {
    lockedPerkText->setText(translate("perks.level_perk", {{"level", std::to_string(level)}}));
}

// The comparison is strict, so a value that merely equals the best counts as a decrease. With a
// best of 2, the draws 1.5, 3 and 2.5 raise decrease, increase and decrease, and leave the best at
// 3.
void RodPerkRowController::checkNewValue(float perkAmount) {
    (perkAmount > currentAmount ? onFinishedIncrease : onFinishedDecrease)();
    currentAmount = std::max(currentAmount, perkAmount);
    // The label shows the value just drawn, even when the best so far is higher.
    showAmount(perkAmount);
}

void RodPerkRowController::showAmount(float amount) const {
    perkQty->setText(percentText(amount, "N1"));
}

void RodPerkRowController::setTooltipData() const {
    tooltipField->setData(translate("rods.perk." + enumName(perkType) + "-desc"));
}

void RodPerkRowController::disableToolTipButton() const {
    getComponent<BelToggle>()->setInteractable(false);
}

void RodPerkRowController::enableToolTipButton() const {
    getComponent<BelToggle>()->setInteractable(true);
}

void RedrawPerkRowController::onStart() {
    const auto prices = cachedGameData()->redrawRodPerksConfig;
    const auto cash = UISpriteManager::getSpriteFormatString(SpriteId::cash);
    singleDrawCost->setText(formatText("{0:N0}{1}", prices->cost.price, cash));
    bulkDrawCost->setText(formatText("{0:N0}{1}", prices->bulkCost.price, cash));
}

} // namespace tidelark
