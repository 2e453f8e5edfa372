// The screen that is up while the lure is in the water, through the cast and the bite: the rod and its perks, the
// boosts in use, the sonar window, and the two ways out, release and cast again.
#pragma once

#include "core/startup/needs.h"
#include "gameplay/states/cast_state.h"
#include "ui_framework/screens/ui_scene_base.h"

namespace tidelark {

class FishingGameManager;
class FishServiceApi;
class FTUEManager;
class RodButtonController;
class RodPerkTypeController;
class SonarRangeController;

class UICastController : public UISceneBase, public CastView {
public:
    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> HideAsync() override;
    Task<> DismissAsync() override;

    void HandleOnRelease();
    /// Passes on the fish that the sonar shows, and casts again without reeling in.
    Task<> HandleOnNext();
    void HideBoosts() const override { OnHideBoostsDisplay(); }

private:
    DESCRIBED;

    void HandleCastResult() const;
    void showPerks();
    void raiseShowEvent() const;
    void unsubscribe();

    Event<> OnShow, OnShowDuels, OnFTUEShow, OnHide;
    Event<> OnShowSonarWindow, OnHideSonarWindow;
    Event<> OnHideBoostsDisplay;
    Handle<RodPerkTypeController> rodPerkTemplate;
    Handle<Node> rodPerkContainer;
    Handle<SonarRangeController> sonarRange;
    Handle<RodButtonController> rodPreview;
    Handle<Node> releaseButton;

    std::vector<Handle<RodPerkTypeController>> rodPerks;
    bool pendingCastResults = false;
    /// The release notice that is going round is this screen's own.
    bool _releasing = false;
    Needs<FTUEManager> ftueManager;
    Needs<FishingGameManager> fishingGameManager;
    Needs<FishServiceApi> fishService;
};

} // namespace tidelark
