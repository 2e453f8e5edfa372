/*
 * Stops routines through the coroutine frame that produces their promise, and lists each new
 * routine with its host so that all can be stopped together.
 */
#include "engine/async/routine.h"

namespace tidelark {

void Routine::stop() const {
    if (auto* frame = state().producer) frame->stop();
}

void RoutineHost::stopAllRoutines() {
    // The list is emptied first, since stopping a routine may run code that starts another.
    for (const auto& routine : std::exchange(_routines, {}))
        if (routine && routine->producer) routine->producer->stop();
}

RoutineFrame::RoutineFrame(RoutineHost* host)
    : CoroutineFrame(std::coroutine_handle<RoutineFrame>::from_promise(*this), host, true) {
    // Ended routines leave the list whenever a new one starts.
    std::erase_if(host->_routines, [](const auto& routine) { return !routine || !routine->producer; });
    host->_routines.emplace_back(_result);
}

} // namespace tidelark
