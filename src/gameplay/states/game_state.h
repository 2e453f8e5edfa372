// One step of fishing. A state works while it is current and ends itself by raising the done event; the mode's driver
// then reads its outcome and picks the next one. See docs/fishing.md.
#pragma once

#include "ui_framework/screens/ui_scene_base.h"

namespace tidelark {

/// A state can hand itself to a screen that it opens, as that screen's setup data.
class GameState : public Component, public ISetupData {
public:
    static inline thread_local Signal<Handle<GameState>> doneEvent;

    bool replay = false;
    bool cancelled = false;
    /// What its creator handed over: the drivers pass themselves.
    Handle<Object> objectData;

    /// Runs the one-time load, unless it has run.
    void Setup();
    /// Heard once per entry, and not after an exit or a cancellation.
    void RaiseDoneEvent();

    bool isComplete() const { return !_raiseDoneAllowed; }
    /// Entered, and not left since. Test it after every wait.
    bool isValid() const { return alive() && enabled(); }
    bool isInvalid() const { return !isValid(); }

    std::string ToString() const { return className(); }
    virtual std::string GetDebuggingInfo() const { return {}; }

    virtual void Unload() {}
    virtual Task<> ShowUI() { return Task<>::resolved(); }
    virtual Task<> HideUI() { return Task<>::resolved(); }

    /// An entry awaits the first of these, then calls the second. The state counts as entered from the base's call.
    virtual Task<> OnEnterStateAsync();
    virtual void OnEnterState() { arm(); }
    virtual void OnExitState();
    virtual void OnCancelState();

    void onCreate() override { disable(); }

protected:
    virtual void internal_load() {}
    virtual void Load() {}

private:
    void arm();

    bool _loadCalled = false;
    bool _raiseDoneAllowed = false;
};

/// Marks the states between casts, in solo play and in a duel.
class IReadyState {
public:
    virtual ~IReadyState() = default;
};

/// Marks the state that shows a duel's results.
class IMatchResults {
public:
    virtual ~IMatchResults() = default;
};

/// The states in which a caught fish hangs on the line.
class ICaughtState {
public:
    virtual ~ICaughtState() = default;

    virtual void OnCaughtFishIsIdle() = 0;
    virtual bool GetIsFishAtIdle() const = 0;
    /// In percent.
    virtual float GetReelBonus() const = 0;
    virtual void SetReelBonus(float percent) = 0;
    /// False only for the scripted first catch of the duel tutorial.
    virtual bool GetIsCatchFishFtueCompleteOnStart() const = 0;
};

} // namespace tidelark
