// The screen of a bite. It offers the strike and, to a player who owns any, an instant catch that skips the fight.
#pragma once

#include "core/startup/needs.h"
#include "gameplay/states/bite_state.h"
#include "ui_framework/screens/ui_scene_base.h"

namespace tidelark {

class FishingGameManager;
class FTUEManager;
class Label;

class UIBiteController : public UISceneBase, public StateView<BiteState> {
public:
    void SetState(const Handle<BiteState>& biteState) override { _biteState = biteState; }

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> HideAsync() override;
    Task<> DismissAsync() override;

    void OnStrikeButton() const;
    void HandleInstantCatch() const;

private:
    DESCRIBED;

    void chooseLayout() const;

    Event<> onShowHookOnly, onShowInstantCatch, onShowInstantCatchH2H, onFTUEShowState, onHide;
    Handle<Label> instantCatchRemainingField;

    Handle<BiteState> _biteState;
    int numInstantCatches = 0;
    Needs<FTUEManager> ftueManager;
    Needs<FishingGameManager> fishingGameManager;
};

/// Marks the set-hook screen, which has no behaviour.
class UISetHookController : public Component {};

} // namespace tidelark
