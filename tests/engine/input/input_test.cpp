/*
 * Checks how reported pointer, key and window events become per-frame state. Events gather through
 * Input::report, and Input::advance then starts a frame whose touches and keys can be read.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace tidelark {
namespace {

using Phase = PointerInput::Phase;

class InputTest : public testing::Test {
protected:
    // Input's state is static, so a touch left down would otherwise carry over into the next test.
    ~InputTest() override { Input::reset(); }

    static std::vector<TouchPhase> phasesOverFrames(int frames) {
        std::vector<TouchPhase> phases;
        while (frames-- > 0) {
            Input::advance();
            for (const Touch& touch : Input::touches()) phases.push_back(touch.phase);
        }
        return phases;
    }
};

TEST_F(InputTest, TapsFasterThanAFrameAreAllSeen) {
    // Four events arrive before the first frame and are spread over four frames, one phase in
    // each. The last two of the six frames have no touch.
    for (const Phase phase : {Phase::Down, Phase::Up, Phase::Down, Phase::Up}) Input::report(PointerInput{phase});
    using enum TouchPhase;
    EXPECT_EQ(phasesOverFrames(6), (std::vector{Began, Ended, Began, Ended}));
}

TEST_F(InputTest, ALostReleaseAndALostFocusCancelTheTouch) {
    Input::report(PointerInput{Phase::Down});
    // A second press without a release cancels the first touch before a new one begins.
    Input::report(PointerInput{Phase::Down});
    using enum TouchPhase;
    EXPECT_EQ(phasesOverFrames(4), (std::vector{Began, Cancelled, Began, Held}));
    Input::report(WindowEvent::FocusLost);
    Input::report(PointerInput{Phase::Up});
    EXPECT_EQ(phasesOverFrames(3), (std::vector{Cancelled}));
}

TEST_F(InputTest, MovesAddUpWithinAFrameAndKeysLastOneFrame) {
    Input::report(PointerInput{Phase::Down, 0, {10, 10}});
    Input::advance();
    Input::report(PointerInput{Phase::Move, 0, {15, 10}});
    Input::report(PointerInput{Phase::Move, 0, {20, 30}});
    Input::report(KeyInput{Key::Back});
    Input::advance();
    // The two moves of (5, 0) and (5, 20) add up to the distance from (10, 10) to (20, 30).
    EXPECT_EQ(Input::touches()[0].delta, Vector2(10, 20));
    EXPECT_TRUE(Input::backPressed());
    Input::advance();
    EXPECT_EQ(Input::touches()[0].delta, Vector2(0, 0));
    EXPECT_FALSE(Input::backPressed());
}

} // namespace
} // namespace tidelark
