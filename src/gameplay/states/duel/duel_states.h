// The states that only a duel has.
#pragma once

#include "gameplay/states/fish_caught_state.h"

namespace tidelark {

class DuelMatchupState : public GameState {
public:
    void OnEnterState() override { notBuilt("the duel's matchup"); }
};

class DuelReadyState : public GameState, public IReadyState {
public:
    void OnEnterState() override { notBuilt("the duel's ready state"); }
};

class DuelFishCaughtState : public FishCaughtState {
public:
    void OnEnterState() override { notBuilt("a catch in a duel"); }
};

/// Time ran out with no fish on the line.
class DuelTimeUpState : public GameState {
public:
    void OnEnterState() override { notBuilt("the end of a duel's time"); }
};

/// Time ran out with a fish on the line, which still counts.
class DuelFishingTimeUpState : public FishCaughtState {
public:
    void OnEnterState() override { notBuilt("a duel's last catch"); }
};

class DuelMatchResultsState : public GameState, public IMatchResults {
public:
    void OnEnterState() override { notBuilt("duel results"); }
};

} // namespace tidelark
