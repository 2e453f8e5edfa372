// One perk slot of a rod, and the prices of redrawing it.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "services/player/gamedata/fishing_enums.h"

namespace tidelark {

class FishServiceApi;
class GenericTooltipController;
class Image;
class Label;
class RodPerksScrollViewModel;
class UISpriteManager;

/// Such a perk works only on fish of the rod's own rarity.
constexpr bool dependsOnRarity(RodPerkType perk) {
    return perk <= RodPerkType::sonar_rarity;
}

class RodPerkRowController : public Component {
public:
    struct StateEvents {
        Event<> onUnlocked, onLocked;
    };

    void setData(const RodPerksScrollViewModel& model);
    void setPerk(RodPerkType type, float perkAmount, RarityType rodRarity, const std::string& rodWeightPerkFishId);
    void setLockedText(int level) const;
    void emitStateEvent(bool isLocked) const { (isLocked ? stateEvents.onLocked : stateEvents.onUnlocked)(); }

    /// Shows a drawn value, and whether it beats the best so far.
    void checkNewValue(float perkAmount);
    void raiseDrawSingle() const { onDrawSingle(); }
    void raiseDrawBulk() const { onDrawBulk(); }

    void setTooltipData() const;
    void disableToolTipButton() const;
    void enableToolTipButton() const;

private:
    DESCRIBED;

    void showAmount(float amount) const;

    StateEvents stateEvents;
    Handle<Image> perkIcon;
    Handle<Label> perkName, perkQty, fishName, rarityName, lockedPerkText;
    Handle<Node> fishNameContainer, rarityContainer;
    Handle<GenericTooltipController> tooltipField;
    Event<int> onRarity, onRarityText;
    Event<> onDrawSingle, onDrawBulk, onFinishedIncrease, onFinishedDecrease;

    RodPerkType perkType{};
    float currentAmount = 0;
    Needs<FishServiceApi> fishService;
    Needs<UISpriteManager> uiSpriteManager;
};

class RedrawPerkRowController : public Component {
public:
    void onStart() override;

private:
    DESCRIBED;

    Handle<Label> singleDrawCost, bulkDrawCost;
};

} // namespace tidelark
