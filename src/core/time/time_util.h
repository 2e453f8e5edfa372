// The clock that every feature reads: the device's, corrected by the measured offset to the server's.
#pragma once

#include "engine/time/time_zone.h"

#include <string>

namespace tidelark {

struct TimeUtil {
    /// In whole microseconds. Safe on any thread.
    static Instant now();
    static Instant gameTimeNow() { return now(); }
    /// Uncorrected.
    static Instant systemNow();

    /// The offset is averaged over 20 measurements, afresh after a jump of more than a minute.
    static void setCurrentServerTimeOffsetAndLatency(Duration offset, Duration roundTripLatency);
    static float averageServerTimeOffsetSeconds();
    static float averageRoundTripLatencySeconds();

    static std::optional<TimeZone> nyTimeZone();

    // These are in the device's zone.
    static DateTime instantToSystemDateTime(Instant instant);
    static std::string instantToSimpleISO8601Format(Instant instant);
    static std::string instantToPreciseFormat(Instant instant);
    static std::string instantToSimpleDateTimeString(Instant instant);
    static std::string getCurrentTimeString() { return instantToPreciseFormat(now()); }
    static bool isToday(Instant instant);

    /// Rounded to the nearest second, halves to even.
    static int64_t toUnixTime(const DateTime& dateTime);
    static DateTime fromUnixTime(int64_t seconds);

    /// Only the seconds part, -59 to 59, of the time since `instant`.
    static Duration getDurationMinusInstant(Instant instant);
    static Instant getNowTimeMinusInstant(Instant instant) { return now() - getDurationMinusInstant(instant); }
};

} // namespace tidelark
