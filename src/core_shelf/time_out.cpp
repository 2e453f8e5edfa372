/*
 * Counts down in a coroutine that compares the precise clock once a frame; starting again stops
 * the earlier routine first.
 */
#include "core_shelf/time_out.h"

#include "engine/async/waits.h"
#include "engine/runtime/frame_time.h"

namespace tidelark::Tarsel {

TimeOut::~TimeOut() {
    StopTimeOut();
}

void TimeOut::StartTimeOut() {
    StopTimeOut();
    if (!component) throw InvalidOperation("A time-out runs on a component, and it has none");
    timeoutRoutine = timer(*component, this, timeoutSeconds);
}

void TimeOut::StopTimeOut() {
    if (component) timeoutRoutine.stop();
    timeoutRoutine = {};
}

Routine TimeOut::timer(RoutineHost&, Handle<TimeOut> self, float seconds) {
    const double start = Time::preciseTime();
    while (seconds > Time::preciseTime() - start) co_await endOfFrame();
    if (!self) co_return;
    // Cleared before the listener is told, so that a restart from within OnTimeOut keeps its new
    // routine.
    self->timeoutRoutine = {};
    if (self->listener) self->listener->OnTimeOut(self->id);
}

} // namespace tidelark::Tarsel
