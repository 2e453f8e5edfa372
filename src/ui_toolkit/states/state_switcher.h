// The base of components that hold a list of states and show one of them at a time.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class StateSwitcher : public Component {
public:
    /// Below zero for none.
    int activeState = -1;

    virtual void GoToState(int requestedIndex) = 0;
    /// Both wrap around.
    void GoToNextState() { GoToState(nextIndex()); }
    void GoToPreviousState() { GoToState(previousStateIndex()); }
    /// Any state but the present one; nothing happens when there is no other.
    void GoToRandomState() { GoToState(randomIndex()); }

protected:
    virtual int stateCount() const = 0;
    bool isState(int index) const { return index >= 0 && index < stateCount(); }
    int nextIndex() const { return activeState < stateCount() - 1 ? activeState + 1 : 0; }
    int previousStateIndex() const { return isState(activeState - 1) ? activeState - 1 : stateCount() - 1; }
    int randomIndex() const;

    /// The index that was last carried out.
    int previousIndex = -1;
};

} // namespace tidelark
