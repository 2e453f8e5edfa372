/*
 * Checks that parseTime() gives back exactly what formatTime() wrote, to the tick of 100
 * nanoseconds, that it also takes looser spellings, and that it throws InvalidArgument for
 * malformed text.
 */
#include "platform/errors.h"
#include "server/support/time.h"

#include <gtest/gtest.h>

namespace tidelark::server {
namespace {

using namespace std::chrono;

TEST(TimeTest, ReadsWhatItWritesAndTheLooserFormsItAlwaysHas) {
    const TimePoint midnight = sys_days(year(2026) / December / day(31));
    // Covers no fraction, fractions with leading or trailing zeros, and the last tick of a second,
    // which at 23:59:59 is also the last of the year.
    for (const auto ticks : {0, 1, 10, 5'000'000, 1'234'567, 9'999'999})
        for (const TimePoint time :
             {midnight + Ticks(ticks), midnight + hours(23) + minutes(59) + seconds(59) + Ticks(ticks)})
            EXPECT_EQ(parseTime(formatTime(time)), time) << formatTime(time);

    const TimePoint second = midnight + hours(1) + minutes(2) + seconds(3);
    // Digits past the seventh are cut off, not rounded: .123456789 gives 1,234,567 ticks, where
    // rounding would give 1,234,568.
    const std::pair<std::string_view, TimePoint> read[] = {
        {"2026-12-31T01:02:03Z", second},
        {"2026-12-31T01:02:03.5Z", second + milliseconds(500)},
        {"2026-12-31T01:02:03.0000001Z", second + Ticks(1)},
        // Fewer digits, more of the fraction than it keeps, and a point with none.
        {"2026-12-31T1:2:3Z", second},
        {"2026-12-31T01:02:03.123456789Z", second + Ticks(1'234'567)},
        {"2026-12-31T01:02:03.Z", second},
    };
    for (const auto& [text, time] : read) EXPECT_EQ(parseTime(text), time) << text;

    // A day that February lacks, no Z, a space for the T, and missing parts.
    for (const auto* text :
         {"2026-02-30T01:02:03Z", "2026-12-31T01:02:03", "2026-12-31 01:02:03Z", "", "Z", "2026-12-31T01:02Z"})
        EXPECT_THROW(parseTime(text), InvalidArgument) << text;
}

} // namespace
} // namespace tidelark::server
