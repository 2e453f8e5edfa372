/*
 * Reads the machine's steady clock for elapsed seconds and its system clock for the date, and
 * derives the manual clock's date from its own elapsed time.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>

namespace tidelark {

static double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

RealClock::RealClock() : _start(steadySeconds()) {}

double RealClock::monotonicSeconds() const {
    return steadySeconds() - _start;
}

std::int64_t RealClock::utcTicks() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TICKS_PER_SECOND>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t ManualClock::utcTicks() const {
    // An advance of 1.5 seconds moves the date by 15,000,000 ticks.
    return _utcAtStart + std::llround(_elapsed * TICKS_PER_SECOND);
}

} // namespace tidelark
