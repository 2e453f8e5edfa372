/*
 * Checks small helpers for numbers, enum labels, Unix time and uptime, each with values that can
 * be worked out by hand.
 */
#include "core_shelf/device_info.h"
#include "core_shelf/enum_as_index.h"
#include "core_shelf/float_math.h"
#include "core_shelf/unix_time.h"
#include "engine/ui/geometry.h"

#include <gtest/gtest.h>

namespace tidelark::Tarsel {
namespace {

TEST(Math, KeepsFractionsAboveZeroAndLimitsARateEachWay) {
    // The fraction is measured from the next lower whole number: -0.25 lies 0.75 above -1.
    EXPECT_FLOAT_EQ(Math::Frac(-0.25f), 0.75f);
    EXPECT_FLOAT_EQ(Math::RateLimit(0, 10, 2, 3), 2);
    // Rising and falling have separate limits, here 2 and 3.
    EXPECT_FLOAT_EQ(Math::RateLimit(0, -10, 2, 3), -3);
    EXPECT_FLOAT_EQ(Math::RateLimit(0, 1, 2, 3), 1);
}

TEST(EnumAsIndex, LabelsAnIndexWithTheNameOfItsValue) {
    EXPECT_EQ(EnumAsIndex<Axis>::labelOf(1), "Vertical");
}

TEST(UnixTimeHelper, CountsSecondsFrom1970InUniversalTime) {
    const DateTime secondDay{.date = {1970, 1, 2}};
    // One day after the start of 1970 is 24 * 60 * 60 = 86400 seconds.
    EXPECT_DOUBLE_EQ(UnixTimeHelper::ToUnixTimestamp(secondDay, DateTimeKind::Utc), 86400);
    EXPECT_EQ(UnixTimeHelper::ToDateTime(86400, DateTimeKind::Utc), secondDay);
}

TEST(SystemTime, KnowsTheUptimeInWholeSeconds) {
    EXPECT_GT(SystemTime::UptimeSinceBoot(), 0);
    EXPECT_EQ(SystemTime::UptimeSinceBoot() % 1000, 0);
}

} // namespace
} // namespace tidelark::Tarsel
