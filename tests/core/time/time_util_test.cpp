/*
 * Feeds server time offsets to the clock and reads back how far it then runs from the system
 * clock.
 */
#include "core/time/time_util.h"
#include "tests/core/core_test.h"

namespace tidelark {
namespace {

TEST_F(CoreTest, TheClockFollowsTheAverageOffsetAndStartsAfreshAfterAJump) {
    const auto offsetAfter = [](double seconds) {
        TimeUtil::setCurrentServerTimeOffsetAndLatency(Duration::fromSeconds(seconds), {});
        return (TimeUtil::now() - TimeUtil::systemNow()).totalSeconds();
    };
    EXPECT_NEAR(offsetAfter(10), 10, 1e-4);
    // The average of 10 and 12 is 11, whereas 100 lies too far off and replaces the average.
    EXPECT_NEAR(offsetAfter(12), 11, 1e-4);
    EXPECT_NEAR(offsetAfter(100), 100, 1e-4);
    EXPECT_FALSE(TimeUtil::isToday(TimeUtil::now() - Duration::fromDays(365)));
}

} // namespace
} // namespace tidelark
