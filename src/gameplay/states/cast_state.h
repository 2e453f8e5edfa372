// From the cast tap to the bite. It ends when the lure has landed and the server's result is in, in either order.
#pragma once

#include "gameplay/states/game_state.h"
#include "gameplay/states/state_screen.h"

namespace tidelark {

/// What the cast state needs of its screen, which stays up through the bite.
class CastView {
public:
    virtual void HideBoosts() const = 0;

protected:
    ~CastView() = default;
};

class CastState : public GameState {
public:
    /// The player let the fish go.
    bool abort = false;

    void Abort();
    void HideBoosts() const;

    /// The cast screen stays up through the bite, so the exit does not hide it: the states that follow do.
    Task<> ShowUI() override;
    Task<> HideUI() override;

    void OnEnterState() override;
    void OnExitState() override;

private:
    void handleCastResult();
    Task<> acceptCastResult();
    void handleOnCastTargetHit();
    void raiseDoneEventIfReady();

    StateScreen<CastView> _castUI{"ui_cast_state"};
    bool castResultSet = false;
    bool castAnimationComplete = false;
};

} // namespace tidelark
