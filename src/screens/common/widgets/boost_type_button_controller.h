// One boost's button. It shows how many the player owns and whether the boost is on for the next cast; the screen that
// holds it does the toggling. With `useCastResult` it shows instead whether the present cast used the boost.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "services/player/gamedata/fishing_enums.h"

namespace tidelark {

class LureSchoolServiceApi;
class FishingGameManager;
class Button;
class Label;
struct CastResult;

class BoostTypeButtonController : public Component {
public:
    /// Locks or unlocks that boost's buttons on every screen.
    static void setAllLocked(BoostType boostType, bool locked);
    /// Closes every tooltip.
    static void resetAllBoosts();

    BoostType Boost() const { return _boost; }

    void RefreshUI();
    void HandleOnCastResult(const Ref<CastResult>& castResult);
    void setLocked(bool isLocked);
    void populateTooltip() const;
    void onShowLureSchoolLockedBoostsFeature() const;

    void onCreate() override;
    void onStart() override;

private:
    DESCRIBED;

    void applyLevelUnlock() const;
    void showSelection(bool selected) const;
    void showPercentage(bool inUse) const;
    void showLocks(bool selected) const;
    int ownedCount() const;

    BoostType _boost{};
    bool useCastResult = false;
    Handle<Label> valueLabel, percentageLabel;
    Handle<Label> tooltipTitle, tooltipDesc;
    Event<> OnIsToggledOn, OnIsToggledOff, OnIsUnavailable;
    Event<> OnIsGenericLureAndChance;
    Event<bool> OnIsLureSchoolBoostsLocked;
    /// Whether the percentage is shown, for a template that puts it on a tag of its own.
    Event<bool> OnShowPercentage;
    Event<> turnOffTooltip;
    Event<> OnShowMultiHookDoubleUsage, OnHideMultiHookDoubleUsage;

    bool _locked = false;
    Handle<Button> _button;
    Needs<FishingGameManager> fishingGameManager;
    Needs<LureSchoolServiceApi> lureSchoolService;
};

/// A boost's icon on a duel player's widget. Its owner raises one of the two events.
class BoostTypeViewOnlyController : public Component {
public:
    Event<> setOn, setOff;

    BoostType Boost() const { return _boost; }

private:
    DESCRIBED;
    BoostType _boost{};
};

} // namespace tidelark
