// Durations as screens show them. With `clipToZero`, a negative one counts as zero.
#pragma once

#include "engine/time/date_time.h"

#include <string>

namespace tidelark {

/// In the player's language.
struct TimeUtilFormatter {
    /// "12 days", "2 days, 1 hour", and below a day "05:04:03".
    static std::string timeRemainingFormat(Duration duration, bool clipToZero = true);
    static std::string timeRemainingFormatDaysWithHours(Duration duration, bool clipToZero = true);
    /// "125:07"
    static std::string timeRemainingFormatMMS(Duration duration, bool clipToZero = true);
    /// ":09"
    static std::string timeRemainingFormatSS(Duration duration, bool clipToZero = true);
    static std::string timeRemainingFormatDDHHMMSS(Duration duration, bool clipToZero = true);
    /// Only the largest unit: "5 minutes".
    static std::string timeRemainingFormatApproximation(Duration duration, bool clipToZero = true);

    /// "3 hrs ago"
    static std::string timeElapsedFormat(Duration duration);
    /// When a friend was last seen.
    static std::string timeElapsedFormatFriends(Duration duration);

    static bool isToday(Instant instant);
    static int64_t toUnixTime(const DateTime& date);
    static DateTime fromUnixTime(int64_t seconds);
};

/// Compact, and the same in every language.
struct FormatUtil {
    /// "1d 02h 03m", "2:03:04" or "03:04".
    static std::string GetFormattedTime(Duration span);
    /// "1d 02h 03m", "2h:03m:04s" or "03m:04s".
    static std::string GetFormattedTimeWithLetters(Duration span);
    /// "1:02:03m", "2:03:04" or "03:04".
    static std::string GetFormattedTimeNoLetters(Duration span);
};

} // namespace tidelark
