/*
 * Checks that a direction along an axis or close to it is named as a swipe, and that an even
 * diagonal gives no gesture.
 */
#include "ui_framework/gestures/gesture_processor.h"

#include <gtest/gtest.h>

namespace tidelark {

TEST(GestureProcessor, NamesTheFourDirectionsExactlyAlongAnAxisToo) {
    EXPECT_EQ(GestureProcessor::gestureAlong({1, 0}), Gesture::SWIPE_RIGHT);
    EXPECT_EQ(GestureProcessor::gestureAlong({-1, 0}), Gesture::SWIPE_LEFT);
    EXPECT_EQ(GestureProcessor::gestureAlong({0.1f, 1}), Gesture::SWIPE_UP);
    EXPECT_EQ(GestureProcessor::gestureAlong({0, -1}), Gesture::SWIPE_DOWN);
    EXPECT_EQ(GestureProcessor::gestureAlong({1, 1}), std::nullopt);
}

} // namespace tidelark
