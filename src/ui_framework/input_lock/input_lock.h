// Holds a named input lock for a scope, a coroutine's included. While any lock is held, touches are swallowed.
//
//     const InputLock lock("UPGRADE_LURE_LOCK", BusyIndicator::Allowed);
//     co_await _fishService->upgradeLure(lure);
#pragma once

#include "engine/object/object.h"

#include <string>

namespace tidelark {

class InputLockManager;

/// Whether a lock that lasts long may bring up the spinner.
enum class BusyIndicator { Never, Allowed };

class [[nodiscard]] InputLock {
public:
    InputLock() = default;
    /// Does nothing while there is no manager. Names are not counted: the first holder to end releases the name.
    explicit InputLock(std::string key, BusyIndicator indicator = BusyIndicator::Never);
    InputLock(InputLock&&) noexcept = default;
    InputLock& operator=(InputLock&& other) noexcept;
    ~InputLock() { release(); }

    /// Before the scope ends, as for a reveal that needs taps.
    void release();

private:
    Handle<InputLockManager> _manager;
    std::string _key;
};

} // namespace tidelark
