// Points in time, and the text forms in which they and durations travel.
#pragma once

#include "platform/clock.h"

#include <chrono>
#include <string>
#include <string_view>

namespace tidelark::server {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, Clock::TICKS_PER_SECOND>>;
using TimePoint = std::chrono::sys_time<Ticks>;

TimePoint timeOf(const Clock& clock);
TimePoint nextMidnight(TimePoint time);

/// "2025-06-02T12:00:00.25Z"
std::string formatTime(TimePoint time);
/// Throws InvalidArgument for anything but the form above.
TimePoint parseTime(std::string_view text);
/// "PT90M"
std::string formatPeriod(std::chrono::minutes period);

} // namespace tidelark::server
