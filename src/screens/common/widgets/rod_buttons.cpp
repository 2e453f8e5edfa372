/*
 * Fills small widgets about fishing rods by writing a rod's level, picture, rarity and bonus
 * figures into labels, images and events. The rod button is the one that keeps itself up to date:
 * it holds its rod, listens for the event that the player's rods changed, fetches the rod again by
 * id and redraws. The other widgets show what their last setter call gave them and listen to
 * nothing. Rod pictures go through one shared helper, which needs both the location and the level.
 */
#include "screens/common/widgets/rod_buttons.h"

#include "core/localization/translate.h"
#include "core_extras/percent_text.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "gameplay/data/fish_data_manager.h"
#include "platform/log.h"
#include "screens/common/game_ui_utils.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user_service_api.h"
#include "services/player/user_summary.h"
#include "ui_framework/sprites/ui_sprite_manager.h"

namespace tidelark {

DESCRIBE(RodButtonController, Component) {
    FIELDS(OnRodRarity, rodLevelField, rodImage, instantBonusAmountField, comboBonusAmountField);
    NEEDS(fishDataManager, fishService);
}

DESCRIBE(RodListButtonController, Component) {
    FIELDS(OnSelected, levelField, rarityField);
}

DESCRIBE(RodPerkTypeController, Component) {
    FIELDS(OnIsToggledOn, OnIsUnavailable, onRarity, percentageLabel, icon);
    NEEDS(uiSpriteManager);
}

DESCRIBE(RodSummaryButtonController::DataEvents) {
    FIELD(OnRodLevel);
}

DESCRIBE(RodSummaryButtonController, Component) {
    FIELDS(dataEvents, rodImage);
    NEEDS(fishDataManager);
}

DESCRIBE(RodMainStatsTooltipController, GenericTooltipController) {
    METHODS(setBonusInfo, setInstanceCatchInfo);
}

namespace {

// Does nothing without an image, so callers can pass an optional handle unchecked.
void showRod(const Handle<Image>& image, const Needs<FishDataManager>& fishData, const std::string& locationId,
             int level) {
    if (image) image->setSprite(fishData->GetRodSpriteFromLocationLevel(locationId, level));
}

} // namespace

void RodButtonController::onCreate() {
    eventHub().subscribe<UserRodsUpdatedEvent>(this, &RodButtonController::updateRod);
}

void RodButtonController::setRod(Ref<UserRod> userRod) {
    rod = std::move(userRod);
    refresh();
}

// The event only says that something changed, so the rod is looked up again by the id of the one
// held. After reset() there is no id to ask for, and updates pass by until the next setRod().
void RodButtonController::updateRod() {
    if (rod) setRod(fishService->getUserRod(loggedInUser(), rod->id));
}

void RodButtonController::refresh() const {
    if (!rod) return logError("shouldnt be in here. rod is null!");
    showRod(rodImage, fishDataManager, rod->locationId, rod->level);
    rodLevelField->setText(std::to_string(rod->level));
    // The enum value goes out lowered by one, so a rarity of value 3 is sent as 2.
    OnRodRarity(int(rod->rarity) - 1);
    if (instantBonusAmountField) instantBonusAmountField->setText(percentText(rod->instantCatchPct()));
    if (comboBonusAmountField) comboBonusAmountField->setText(percentText(rod->comboBonusBoostPct, "F1"));
}

void RodListButtonController::SetData(Ref<UserRod> rod, const Ref<User>&) {
    // The parameter is empty after the move, so the lines below must read the member. GetRod()
    // returns this same rod.
    _rod = std::move(rod);
    levelField->setText(std::to_string(_rod->level));
    rarityField->setText(GameUIUtils::getLocalizedRarityName(_rod->rarity));
}

void RodPerkTypeController::setup(RodPerkType rodPerk, float perkValue, bool appliedDuringCast) const {
    icon->setSprite(uiSpriteManager->getSpriteByPerkType(rodPerk));
    // A perk that does not apply during the cast gets an empty text, which also clears a
    // percentage left by an earlier setup. One of the two events fires per call, never both.
    percentageLabel->setText(appliedDuringCast ? percentText(perkValue, "F1") : "");
    (appliedDuringCast ? OnIsToggledOn : OnIsUnavailable)();
}

void RodSummaryButtonController::setRodData(const Ref<RodSummaryData>& rodSummaryData) const {
    if (!rodSummaryData) return;
    showRod(rodImage, fishDataManager, rodSummaryData->locationId, rodSummaryData->rodLevel);
    // The event carries text, so the level is converted before it is sent.
    dataEvents.OnRodLevel(std::to_string(rodSummaryData->rodLevel));
}

void RodMainStatsTooltipController::setBonusInfo() {
    setData(translate("rods.perk.main.bonus"), translate("rods.perk.main.bonus-desc"));
}

void RodMainStatsTooltipController::setInstanceCatchInfo() {
    setData(translate("rods.perk.main.instant-catch"), translate("rods.perk.main.instant-catch-desc"));
}

} // namespace tidelark
