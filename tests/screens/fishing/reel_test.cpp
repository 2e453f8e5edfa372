/*
 * Covers the reel in two parts: the plain functions that derive difficulty and fill time, and the
 * meter that runs during the fight. The meter is driven by time and by the held button, and
 * reports through events, which the fixture collects in its fields. Those fields therefore hold
 * the last combo value, the number of maximum notices and the order of the tension changes.
 */
#include "engine/scene/node.h"
#include "screens/fishing/reel/reel_difficulty.h"
#include "screens/fishing/reel/reel_hud_interface.h"
#include "services/player/gamedata/fish.h"
#include "tests/core/core_test.h"

namespace tidelark {
namespace {

// The scale is the weight divided by the middle of the species' range, here (5 + 15) / 2 = 10. So
// 9.9 gives 0.99 and is easy, 10 gives 1 and is medium, and 12 gives 1.2 and is hard.
TEST(ReelDifficulty, FollowsTheWeightWithinItsSpecies) {
    Fish fish;
    fish.weightRange = {5, 15};
    const std::pair<float, ReelInputDifficultyType> cases[] = {{9.9f, ReelInputDifficultyType::easy},
                                                               {10, ReelInputDifficultyType::medium},
                                                               {12, ReelInputDifficultyType::hard}};
    for (const auto& [weight, expected] : cases) {
        const ReelDifficulty difficulty = GetMiniGameWeightClass(fish, weight);
        EXPECT_EQ(difficulty.inputDifficulty(), expected) << weight;
        EXPECT_FLOAT_EQ(difficulty.weightScale, weight / 10);
    }
    // A range without width gives a scale of 0, not the 1 that dividing 5 by its middle would
    // give.
    fish.weightRange = {5, 5};
    EXPECT_EQ(GetMiniGameWeightClass(fish, 5).weightScale, 0);
}

// With the table {4, 2}, level 0 falls back to the first entry and level 7 to the last. An empty
// table has no nearest entry and gives 3 seconds.
TEST(ReelDifficulty, ARodLevelOutsideTheTableTakesTheNearestEntry) {
    EXPECT_EQ(comboFillSeconds({4, 2}, 0, false), 4);
    EXPECT_EQ(comboFillSeconds({4, 2}, 7, false), 2);
    EXPECT_EQ(comboFillSeconds({4, 2}, 1, true), 2);
    EXPECT_EQ(comboFillSeconds({}, 1, false), 3);
}

class ReelMeter : public CoreTest {
protected:
    // The listeners are connected before the meter is configured and started, so they miss no
    // event. The config is a copy, and its fill times are overwritten here whatever the caller
    // passed.
    void start(ReelInputConfiguration config) {
        meter = Node::create("Meter")->addComponent<ReelHUDInterface>();
        meter->valueEvents.onComboValueChanged.connect(noOwner, [this](float value) { combo = value; });
        meter->valueEvents.onReachedMaxPoints.connect(noOwner, [this] { ++maxNotices; });
        meter->valueEvents.onExtremeTensionChanged.connect(noOwner, [this](bool on) { extremes.push_back(on); });
        // Equal minimum and maximum leave no spread in the fill time, which keeps the timings of
        // the tests predictable.
        config.minFillSeconds = config.maxFillSeconds = 1;
        config.comboFillSeconds = 2;
        meter->ConfigureDifficulty(config, {});
        meter->StartInitialTensionTween();
    }

    Handle<ReelHUDInterface> meter;
    float combo = 0;
    int maxNotices = 0;
    std::vector<bool> extremes;
};

// A combo that takes 2 seconds to fill stands at 0.5 after one. At 2.9 seconds it is past 1 and
// into the bonus, and it ends at exactly 2, with the notice sent once although time runs on.
TEST_F(ReelMeter, TheSweetSpotFillsTheComboAndThenTheBonus) {
    start({.bracketEndPosition = 1});
    runSeconds(1);
    EXPECT_NEAR(combo, 0.5f, 0.02f);
    runSeconds(1.9f);
    EXPECT_NEAR(combo, 1.5f, 0.02f);
    EXPECT_EQ(maxNotices, 0);
    runSeconds(2);
    EXPECT_EQ(combo, 2);
    EXPECT_EQ(maxNotices, 1);
}

TEST_F(ReelMeter, HoldingMakesTheTensionExtremeAndLettingGoEndsThat) {
    start({.bracketStartPosition = 0.4f, .bracketEndPosition = 0.6f, .easeCurve = -3, .extremeTensionThreshold = 0.1f});
    meter->TweenReelTensionValue(true);
    runSeconds(3);
    // One entry after three seconds of holding shows that the event is sent on a change and not on
    // each frame.
    EXPECT_EQ(extremes, std::vector{true});
    const float earned = combo;

    meter->TweenReelTensionValue(false);
    runSeconds(3);
    EXPECT_EQ(extremes, (std::vector{true, false}));
    // The three seconds after letting go neither add to the combo nor take from it.
    EXPECT_EQ(combo, earned);
}

TEST_F(ReelMeter, LateInTheFightAHeldButtonPushesOnlyOnce) {
    start({.easeCurve = 99});
    // Six seconds pass without input, so the press comes late in the fight.
    runSeconds(6);
    const float before = meter->tension();
    meter->TweenReelTensionValue(true);
    runSeconds(1);
    const float peak = meter->tension();
    runSeconds(1);
    EXPECT_GT(peak, before);
    // The button is still held here, yet the tension has dropped from its peak. The press raised
    // it once and holding on did not keep it up.
    EXPECT_LT(meter->tension(), peak);
}

} // namespace
} // namespace tidelark
