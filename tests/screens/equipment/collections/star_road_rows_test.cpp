/*
 * Checks, on the bare row model and without booting the game, how many of a stretch's ten stars
 * count as old and how many as new.
 */
#include "screens/common/widgets/star_road_rows.h"

#include <gtest/gtest.h>

namespace tidelark {
namespace {

TEST(MilestoneRow, SplitsItsStretchIntoOldAndNewStars) {
    const struct {
        int before, now, originalStars, newStars;
    } cases[] = {{12, 15, 2, 3}, {8, 11, 0, 1}, {19, 24, 9, 1}, {3, 9, 0, 0}, {22, 25, 10, 0}};
    // Both counts stay within the stretch from 10 to 20. Going from 8 to 11 gives no old star and
    // 1 new one; going from 19 to 24 gives 9 old ones and, since 24 is cut to 20, 1 new one.
    for (const auto& expected : cases) {
        LocationRewardScrollModel row;
        row.previousStars = 10;
        row.starPoints = 20;
        row.originalMaxStars = expected.before;
        row.currentMaxStars = expected.now;
        EXPECT_EQ(row.originalStars(), expected.originalStars) << expected.before;
        EXPECT_EQ(row.newStars(), expected.newStars) << expected.before;
    }
}

} // namespace
} // namespace tidelark
