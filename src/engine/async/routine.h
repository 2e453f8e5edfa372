// A Routine is a coroutine that its component can stop, and that ends when the component's node is switched off or
// destroyed. Calling it starts it. Stopping a routine also stops the one it awaits.
//
//     Routine Fader::fade() { while (_alpha > 0) { _alpha -= Time::deltaTime(); co_await nextFrame(); } }
//     _fade.stop();  _fade = fade();
#pragma once

#include "engine/async/promise.h"

namespace tidelark {

class Routine : public Task<> {
public:
    /// Not running.
    Routine() : Task<>(resolved()) {}
    explicit Routine(Ref<PromiseState> state) : Task<>(std::move(state)) {}

    bool running() const { return state().producer != nullptr; }
    /// Whoever awaits it sees Cancelled.
    void stop() const;
};

/// An object whose members can be routines.
class RoutineHost : public Object {
public:
    void stopAllRoutines();

private:
    friend struct RoutineFrame;
    std::vector<Handle<PromiseState>> _routines;
};

struct RoutineFrame : CoroutineFrame {
    template <class... Args>
    explicit RoutineFrame(RoutineHost& host, Args&...) : RoutineFrame(&host) {}
    Routine get_return_object() { return Routine(_result); }
    void return_void() {}

private:
    explicit RoutineFrame(RoutineHost* host);
};

} // namespace tidelark

template <class Host, class... Parameters>
struct std::coroutine_traits<tidelark::Routine, Host, Parameters...>
    : tidelark::detail::CheckedParameters<Host, Parameters...> {
    static_assert(std::is_convertible_v<Host, tidelark::RoutineHost&>,
                  "A Routine is a non-const member of a component");
    using promise_type = tidelark::RoutineFrame;
};
