/*
 * Explains one kind of perk at a time, with its rarity where that matters. Setup data and perk
 * type are stored as they arrive, and onSafeToRefreshUI turns them into events for the view. It
 * runs once the screen is shown, and after that on each change of type. UIPerkTypeController holds
 * the type of one tab, shows its icon and sends the type out on request.
 */
#include "screens/equipment/rods/ui_perks_modal_controller.h"

#include "engine/describe/describe.h"
#include "engine/ui/graphics/image.h"
#include "screens/common/game_ui_utils.h"
#include "screens/equipment/rods/rod_perk_row_controller.h"
#include "ui_framework/sprites/ui_sprite_manager.h"

namespace tidelark {

DESCRIBE(UIPerksModalController::ContentEvents) {
    FIELDS(onPerkName, onPerkImage, onDescription, onRarityName, onRarityColor);
}
DESCRIBE(UIPerksModalController, UISimpleSceneController) {
    FIELDS(contentEvents, rarityContainer);
    METHODS(setPerkType, onSafeToRefreshUI);
    NEEDS(uiSpriteManager);
}
DESCRIBE(UIPerkTypeController, Component) {
    FIELDS(perkType, perkImage, onPerkType);
    METHODS(setPerkType, dispatchPerkType);
    NEEDS(uiSpriteManager);
}

Task<> UIPerksModalController::SetupAsync(Ref<ISetupData> data) {
    // Stored before the base class sets up, so the rarity is at hand for the first refresh.
    setupData = as<SetupData>(data);
    return UISimpleSceneController::SetupAsync(data);
}

Task<> UIPerksModalController::ShowAsync() {
    co_await UISimpleSceneController::ShowAsync();
    if (alive()) onSafeToRefreshUI();
}

void UIPerksModalController::setPerkType(RodPerkType type) {
    currentPerkType = type;
    // Before the screen is shown, the type is only stored; ShowAsync then shows it.
    if (IsShowing) onSafeToRefreshUI();
}

void UIPerksModalController::onSafeToRefreshUI() const {
    contentEvents.onPerkName("perk.name." + enumName(currentPerkType));
    contentEvents.onDescription("perk.description." + enumName(currentPerkType));
    contentEvents.onPerkImage(uiSpriteManager->getSpriteByPerkType(currentPerkType));

    // Without setup data the rarity is unknown, so its container is hidden and no rarity event is
    // sent.
    const bool showsRarity = setupData && dependsOnRarity(currentPerkType);
    rarityContainer->setActive(showsRarity);
    if (!showsRarity) return;
    contentEvents.onRarityName(GameUIUtils::getLocalizedRarityName(setupData->rarityType));
    // Counted from 0, as in the perk rows: an enum value of 1 is sent as 0.
    contentEvents.onRarityColor(int(setupData->rarityType) - 1);
}

void UIPerkTypeController::setPerkType(RodPerkType type) {
    perkType = type;
    if (perkImage) perkImage->setSprite(uiSpriteManager->getSpriteByPerkType(type));
}

} // namespace tidelark
