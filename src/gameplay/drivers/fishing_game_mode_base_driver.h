// Runs solo fishing: creates its states, and chooses the next one whenever one is done. docs/fishing.md has the map.
#pragma once

#include "gameplay/drivers/game_mode_base_driver.h"

namespace tidelark {

class BiteState;
class CastState;
class EmptyState;
class FishCaughtState;
class FishGaveUpState;
class GotAwayState;
class ReadyState;
class ReelState;
class SetHookState;
class StarRoadState;

class FishingGameModeBaseDriver : public GameModeBaseDriver {
public:
    // Raised once the base class has finished showing the screen, while onHide is raised before
    // the base class begins to hide it. Listeners to either therefore run while the screen is up.
    Event<> onShow;
    Event<> onHide;

    // The Goto methods are virtual so that a derived mode can replace single steps:
    // handleGameStateDone and leaveBiteState go through them, and an override takes effect there
    // too.
    virtual void GoToEmptyState();
    virtual void GotoReadyState();
    virtual void GotoCastState();
    virtual void GotoBiteState();
    virtual void GotoSetHookState();
    virtual void GotoReelState();
    virtual void GotoFishGaveUpState();
    virtual void GotoGotAwayState();
    /// An instant catch earns the full bonus, whatever is passed.
    virtual void GotoFishCaughtState(bool useInstantCatch, float reelStateRodBonusPercent);
    void GotoStarRoadState();

    Task<> Quit() override;
    std::string GetDebuggingInfo() const override;

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> HideAsync() override;
    Task<> DismissAsync() override;
    void onCreate() override;

protected:
    // SetupAsync calls this before GotoInitialState. An override has to leave a valid handle for
    // each state that its Goto methods use.
    virtual void CreateGameStates();
    virtual Task<> GotoInitialState();
    void handleGameStateDone(const Handle<GameState>& gameState) override;

    // These are empty until CreateGameStates has run, so no Goto method may be called before
    // setup.
    Handle<EmptyState> _emptyState;
    Handle<ReadyState> _readyState;
    Handle<CastState> _castState;
    Handle<BiteState> _biteState;
    Handle<SetHookState> _setHookState;
    Handle<ReelState> _reelState;
    Handle<FishGaveUpState> _fishGaveUpState;
    Handle<FishCaughtState> _fishCaughtState;
    Handle<GotAwayState> _gotAwayState;
    Handle<StarRoadState> _starRoadState;

private:
    void leaveBiteState();
};

} // namespace tidelark
