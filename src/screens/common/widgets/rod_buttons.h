// The small widgets that show a rod: its badge, its perks, its entry in a list and on a leaderboard. The rarity that
// their events carry counts from common as 0.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "screens/common/widgets/generic_tooltip_controller.h"
#include "services/player/gamedata/fishing_enums.h"

namespace tidelark {

class UISpriteManager;
class FishDataManager;
class FishServiceApi;
class Image;
class Label;
struct RodSummaryData;
struct User;
struct UserRod;

/// It follows the player's inventory.
class RodButtonController : public Component {
public:
    void setRod(Ref<UserRod> userRod);
    void reset() { rod = {}; }

    void onCreate() override;

private:
    DESCRIBED;

    void updateRod();
    void refresh() const;

    Event<int> OnRodRarity;
    Handle<Label> rodLevelField;
    // These three may be empty.
    Handle<Image> rodImage;
    Handle<Label> instantBonusAmountField, comboBonusAmountField;

    Ref<UserRod> rod;
    Needs<FishDataManager> fishDataManager;
    Needs<FishServiceApi> fishService;
};

class RodListButtonController : public Component {
public:
    void SetData(Ref<UserRod> rod, const Ref<User>& user);
    void SetSelected(bool isSelected) const { OnSelected(isSelected); }
    const Ref<UserRod>& GetRod() const { return _rod; }

private:
    DESCRIBED;

    Event<bool> OnSelected;
    Handle<Label> levelField, rarityField;
    Ref<UserRod> _rod;
};

class RodPerkTypeController : public Component {
public:
    void setup(RodPerkType rodPerk, float perkValue, bool appliedDuringCast) const;
    void setRarityState(RarityType rarity) const { onRarity(int(rarity) - 1); }

private:
    DESCRIBED;

    Event<> OnIsToggledOn, OnIsUnavailable;
    Event<int> onRarity;
    Handle<Label> percentageLabel;
    Handle<Image> icon;
    Needs<UISpriteManager> uiSpriteManager;
};

class RodSummaryButtonController : public Component {
public:
    struct DataEvents {
        Event<std::string> OnRodLevel;
    };

    /// Without data it stays as it is.
    void setRodData(const Ref<RodSummaryData>& rodSummaryData) const;

private:
    DESCRIBED;

    DataEvents dataEvents;
    Handle<Image> rodImage;
    Needs<FishDataManager> fishDataManager;
};

class RodMainStatsTooltipController : public GenericTooltipController {
public:
    void setBonusInfo();
    void setInstanceCatchInfo();
};

} // namespace tidelark
