/*
 * Picks the random index for the state switchers, avoiding the present state where there is
 * another.
 */
#include "ui_toolkit/states/state_switcher.h"

#include "engine/describe/describe.h"
#include "engine/math/random.h"

namespace tidelark {

DESCRIBE(StateSwitcher, Component) {
    FIELD(activeState);
    METHODS(GoToState, GoToNextState, GoToPreviousState, GoToRandomState);
}

int StateSwitcher::randomIndex() const {
    const int count = stateCount();
    if (!isState(activeState)) return count > 0 ? randomRange(0, count) : activeState;
    // Steps on by 1 to count - 1 and wraps: from state 2 of 4 the results are 3, 0 and 1.
    return count > 1 ? (activeState + randomRange(1, count)) % count : activeState;
}

} // namespace tidelark
