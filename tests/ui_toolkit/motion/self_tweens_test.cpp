/*
 * Lets simulated time pass over two animations: a tween that starts when its node is enabled and
 * wakes another node at its end, and a colour cycle that is stepped by hand or left to run.
 */
#include "tests/ui_toolkit/wired_test.h"
#include "ui_toolkit/motion/cycles.h"
#include "ui_toolkit/motion/self_tweens.h"

namespace tidelark {
namespace {

using SelfTweensTest = WiredTest;

TEST_F(SelfTweensTest, TheFirstTweenToEndStartsTheChainOnceInALife) {
    const auto tween = make<TweenTransformOnEnable>(R"(
TweenTransformOnEnable: {tweenTarget: Mover, position: [4, 0, 0], positionDuration: 0.2, chainTween: Next}
children: [{name: Mover}, {name: Next}])");
    EXPECT_FALSE(child("Next")->activeSelf());
    runSeconds(0.3);
    EXPECT_EQ(child("Mover")->position().x, 4);
    EXPECT_TRUE(child("Next")->activeSelf());

    // The tween plays again, but Next, which was active a moment ago, is now inactive and stays
    // so: the chain is not started a second time.
    tween->disable();
    tween->enable();
    runSeconds(0.3);
    EXPECT_FALSE(child("Next")->activeSelf());
}

TEST_F(SelfTweensTest, AColourCycleGoesOnFromTheLastManualStepAndStopsOnItsDefault) {
    const auto cycle = make<ColorCycle>(R"(
Image:
ColorCycle: {colors: ["#FF0000", "#0000FF"], colorChangeInterval: 0.5})");
    cycle->nextColor();
    runSeconds(0.6);
    EXPECT_EQ(cycle->cycleTarget->color(), cycle->colors[0]);
    // The manual step ended on colors[0], so the automatic cycle heads for colors[1]; 0.45 of the
    // 0.5 seconds brings it close to full blue.
    cycle->startAutoCycle();
    runSeconds(0.45);
    EXPECT_GT(cycle->cycleTarget->color().b, 0.9f);
    cycle->stopAutoCycle();
    runSeconds(2);
    EXPECT_TRUE(!cycle->isCycling() && cycle->cycleTarget->color() == cycle->defaultColor);
}

} // namespace
} // namespace tidelark
