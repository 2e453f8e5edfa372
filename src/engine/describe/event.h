// An event of a component: a Signal whose listeners can also be wired in a template. The wires run first, and
// disconnecting never removes them.
//
//     Event<> onOpened;   Event<int> onPicked;        onPicked(3);
#pragma once

#include "engine/async/signal.h"

#include <vector>

namespace tidelark {

struct Field;
struct Method;
struct Type;

/// One call that a template attached to an event.
struct EventWire {
    Handle<Object> target;
    const Method* method = nullptr;
    /// The type of `constant` when that is set, else of the event's argument. Null when the method takes nothing.
    const Type* argumentType = nullptr;
    RefBase constant;
    /// Seconds of real time to wait. The call is dropped when the target is destroyed meanwhile.
    float after = 0;
    /// In place of `method`: a field of the target to write, or an event of it to raise.
    const Field* field = nullptr;
    /// When set, the call is made only if the event's argument, a value of `conditionType`, equals it.
    RefBase condition;
    const Type* conditionType = nullptr;
};

class EventBase {
public:
    std::vector<EventWire> wires;

protected:
    void callWires(const void* argument) const;
};

template <class T = void>
class Event : public EventBase, public Signal<T> {
public:
    /// By value: a listener may change what the argument was read from.
    void operator()(T argument) const {
        callWires(&argument);
        Signal<T>::operator()(argument);
    }
};

template <>
class Event<void> : public EventBase, public Signal<> {
public:
    void operator()() const {
        callWires(nullptr);
        Signal<>::operator()();
    }
};

} // namespace tidelark
