// Serialises the changes of a screen's visual state: the new state is entered only once the old one has been left.
#pragma once

#include "engine/async/promise.h"

#include <optional>

namespace tidelark {

template <class T>
struct IUIStateTransition {
    virtual ~IUIStateTransition() = default;
    /// Settles `promise` when the exit is over.
    virtual void exitState(T currentState, T nextState, Promise<> promise) = 0;
    virtual void enterState(T newState) = 0;
    /// Undoes what a failed or cancelled exit left half done.
    virtual void cleanupStateTransition() = 0;
};

/// A member of its consumer.
template <class T>
class UIStateTransition : public Object {
public:
    explicit UIStateTransition(IUIStateTransition<T>& consumer) : consumer(consumer) {}

    T currentState() const { return _currentState; }
    bool stateDirty() const { return targetState.has_value(); }

    /// An exit that is under way is cancelled, and its target is entered on the way.
    void setState(T newState) {
        if (_currentState == newState || targetState == newState) return;
        if (targetState) Promise<>(exitStatePromise).tryReject(NonFatalException("Canceling State Change"));

        const Promise<> exit = exitStatePromise = Promise<>();
        consumer.exitState(_currentState, newState, exit);
        targetState = newState;
        exit.catch_(this, [this] { consumer.cleanupStateTransition(); })
            .then(this,
                  [this, newState] {
                      targetState.reset();
                      enterState(newState);
                  })
            .done();
    }

    void enterState(T newState) {
        _currentState = newState;
        consumer.enterState(newState);
    }

private:
    IUIStateTransition<T>& consumer;
    T _currentState{};
    std::optional<T> targetState;
    Promise<> exitStatePromise;
};

} // namespace tidelark
