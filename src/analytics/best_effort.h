// Analytics must never get in the player's way: what fails is lost, and nothing is tried again.
#pragma once

#include "platform/log.h"

#include <exception>

namespace tidelark {

/// False when `action` threw.
template <class F>
bool bestEffort(F&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        logDebug("Analytics dropped something: {}", failure.what());
        return false;
    }
}

} // namespace tidelark
