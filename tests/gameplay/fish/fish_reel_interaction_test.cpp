/*
 * Samples a fish's pulling power at chosen times, for a given script and for the built-in ones.
 */
#include "gameplay/fish/fish_reel_interaction.h"

#include <gtest/gtest.h>

namespace tidelark {
namespace {

TEST(FishReelInteractionTest, PulsesInterruptTheBaseForceAndBuiltInScriptsTakeTurns) {
    FishReelInteraction fight;
    const ScriptedFishForce script[] = {{0.2f, 3, 0.1f}, {0.5f, 4, 0.1f}};
    fight.Reset(1, script);
    // At 0.25 the pulse begun at 0.2 gives 3; by 0.4 the base force 1 is back.
    for (const auto [time, power] : {std::pair{0.1f, 1}, {0.25f, 3}, {0.4f, 1}, {0.55f, 4}, {0.9f, 1}, {1.f, 1}})
        EXPECT_EQ(fight.GetFishPower(time), power) << time;

    for (const float power : {1.5f, 2.5f, 0.25f, 1.5f}) {
        fight.Reset(1);
        EXPECT_EQ(fight.GetFishPower(0.12f), power);
    }
}

} // namespace
} // namespace tidelark
