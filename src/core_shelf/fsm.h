// Two small state machines: FSMObject, a table of states with callbacks on a target, and FSM, a polling machine whose
// subclass supplies the transitions and whose owner holds the current state.
#pragma once

#include "platform/errors.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace tidelark {
namespace Tarsel {

template <class T, class K>
struct FSMState {
    using Function = std::function<void(T target)>;

    K key{};
    Function onEnter;
    Function onExec;
    Function onFixedExec;
    Function onExit;
};

/// A value: a copy is a machine of its own, with the same table.
template <class T, class K>
struct FSMObject {
    using Function = typename FSMState<T, K>::Function;

    T Target{};

    /// Throws InvalidArgument for a key that is already there.
    void AddState(K key, Function onEnter = {}, Function onExec = {}, Function onFixedExec = {}, Function onExit = {}) {
        if (!states) states.emplace();
        const bool added = states
                               ->try_emplace(key, FSMState<T, K>{key, std::move(onEnter), std::move(onExec),
                                                                 std::move(onFixedExec), std::move(onExit)})
                               .second;
        if (!added) throw InvalidArgument("A state with this key was added already");
    }

    void RemoveState(const K& key) {
        if (states) states->erase(key);
    }

    /// The key type's default in the empty state.
    const K& State() const { return state.key; }
    const K& PrevState() const { return prevState.key; }

    /// Leaves the current state, even for its own key. An unknown key, also before any state was added, leaves the
    /// machine in the empty state.
    void State(const K& key) {
        prevState = state;
        if (prevState.onExit) prevState.onExit(Target);
        const auto found = states ? states->find(key) : typename Table::iterator();
        const bool known = states && found != states->end();
        state = known ? found->second : FSMState<T, K>{};
        if (known && state.onEnter) state.onEnter(Target);
    }

    void Update() {
        if (state.onExec) state.onExec(Target);
    }
    void FixedUpdate() {
        if (state.onFixedExec) state.onFixedExec(Target);
    }

private:
    using Table = std::map<K, FSMState<T, K>>;

    std::optional<Table> states;
    FSMState<T, K> state;
    FSMState<T, K> prevState;
};

} // namespace Tarsel

namespace FSM {

template <class StateType>
class Stateful {
public:
    virtual ~Stateful() = default;
    virtual StateType getState() = 0;
    virtual void setState(StateType stateType) = 0;
};

/// Only states that can be empty (pointers, optionals, references) ever count as no state.
template <class StateType>
bool isNullState(const StateType& state) {
    if constexpr (requires { state.has_value(); }) return !state.has_value();
    else if constexpr (requires { state == nullptr; }) return state == nullptr;
    else return false;
}

template <class StateType, class InstanceType>
    requires std::is_base_of_v<Stateful<StateType>, InstanceType>
class FSM {
public:
    static constexpr int DEEFAULT_MAX_ITERATIONS = 100;

    explicit FSM(InstanceType& instance) : instance(instance) {}
    virtual ~FSM() = default;

    /// Runs steps until one has nothing to do, at most getMaxIterations() times. True when any did something.
    bool process() {
        bool changed = false;
        for (int round = 0; round < getMaxIterations(); ++round) {
            const StateType current = instance.getState();
            if (isNullState(current)) {
                enterInitialState();
                changed = true;
                continue;
            }
            const auto [worked, next] = updateState(current);
            if (next == current) {
                if (!worked) break;
                changed = true;
                continue;
            }
            move(current, next);
            changed = true;
        }
        return changed;
    }

    /// False only when the step found nothing to do and stayed.
    bool processStep() {
        const StateType current = instance.getState();
        if (isNullState(current)) return enterInitialState(), true;
        const auto [worked, next] = updateState(current);
        if (next == current) return worked;
        move(current, next);
        return true;
    }

    virtual int getMaxIterations() { return DEEFAULT_MAX_ITERATIONS; }

    virtual bool isFinal(StateType state) = 0;
    virtual StateType getInitialState() = 0;
    virtual void onEnter(StateType state) = 0;
    virtual void onExit(StateType state) = 0;
    /// The next state, and whether the step did something even when the state stays.
    virtual std::pair<bool, StateType> updateState(StateType state) = 0;

protected:
    /// A subclass calls it at the end of its constructor, once the machine's own functions can be called: an owner
    /// without a state enters the initial one.
    void start() {
        if (!isNullState(instance.getState())) return;
        instance.setState(getInitialState());
        onEnter(instance.getState());
    }

    InstanceType& instance;

private:
    void enterInitialState() {
        const StateType initial = getInitialState();
        instance.setState(initial);
        onEnter(initial);
    }

    void move(const StateType& current, const StateType& next) {
        onExit(current);
        instance.setState(next);
        onEnter(next);
    }
};

} // namespace FSM
} // namespace tidelark
