/*
 * Checks that slow motion ramps the global time scale to its target, and that disabling the
 * component part-way freezes the scale where it was.
 */
#include "engine/runtime/frame_time.h"
#include "gameplay/ambience/animation_event_manager.h"
#include "tests/support/engine_test.h"

namespace tidelark {
namespace {

using AnimationEventManagerTest = EngineTest;

TEST_F(AnimationEventManagerTest, ARampLandsOnItsValueUnlessTheComponentIsDisabled) {
    const auto events = Node::create("Lure")->addComponent<AnimationEventManager>();
    runFrames();
    events->SlowMoStart();
    runSeconds(1);
    EXPECT_EQ(Time::timeScale, 0.25f);

    events->SlowMoEnd();
    runFrames(3);
    events->disable();
    const float halfway = Time::timeScale;
    runSeconds(1);
    EXPECT_EQ(Time::timeScale, halfway);
    // Proves that the ramp was still under way when disabled; at 1 the equality above would hold
    // for a finished ramp too.
    EXPECT_LT(halfway, 1);
}

} // namespace
} // namespace tidelark
