// Runs an action when a scope is left by any road, a coroutine's abandonment included.
#pragma once

#include <utility>

namespace tidelark {

template <class F>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(F action) : _action(std::move(action)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard() {
        if (_armed) _action();
    }

    void dismiss() { _armed = false; }

private:
    F _action;
    bool _armed = true;
};

} // namespace tidelark
