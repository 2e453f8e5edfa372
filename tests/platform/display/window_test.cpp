/*
 * Checks that the window keeps a 6 to 13 shape within the desktop and within a largest size.
 */
#include "platform/display/window.h"

#include <gtest/gtest.h>

namespace tidelark {
namespace {

TEST(Window, FitsTheDesktopInAPhonesShape) {
    EXPECT_EQ(portraitSizeWithin({3840, 2160}), glm::ivec2(540, 1170));
    // A height of 704 gives 324.9, cut to 324.
    EXPECT_EQ(portraitSizeWithin({1366, 768}), glm::ivec2(324, 704));
    EXPECT_EQ(portraitSizeWithin({360, 2000}), glm::ivec2(360, 780));
}

} // namespace
} // namespace tidelark
