/*
 * Runs the fishing manager against small scenes and checks what it announces, loads and reports.
 * Highlight choices are logged through a signal so that their throttling can be read as a string.
 * Location loads are awaited, then the loaded scenes, cameras and lights are inspected; failed and
 * cancelled loads must surface through the returned task.
 */
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "services/player/gamedata/fish.h"
#include "tests/gameplay/gameplay_test.h"

namespace tidelark {
namespace {

using FishingGameManagerTest = GameplayTest;

// In "ABC" the A is announced at once and B and C fall into the pause, after which C alone
// follows: "AC". "ABA" ends on what was already announced, so nothing follows.
TEST_F(FishingGameManagerTest, TheHighlightIsThrottledAndEndsOnTheLatestChoice) {
    const auto announced = makeRef<std::string>();
    game()->OnLureHilite.connect(noOwner, [announced](const Ref<Fish>& lure) { *announced += lure->id; });

    for (const auto& [choices, expected] : {std::pair{"ABC", "AC"}, {"ABA", "A"}, {"AA", "A"}, {"ABAC", "AC"}}) {
        for (const char id : std::string_view(choices)) {
            const auto lure = makeRef<Fish>();
            lure->id = id;
            game()->SetHighlightedFish(lure);
        }
        EXPECT_EQ(*announced, "A");
        runSeconds(0.6);
        EXPECT_EQ(std::exchange(*announced, {}), expected) << choices;
        // Leaving the water forgets the last highlight. Without that, the A that opens the next
        // row would count as a repeat and stay silent.
        game()->OnLeaveUnderWater();
    }
}

TEST_F(FishingGameManagerTest, ALocationReplacesTheLastOneAndLightsOneView) {
    const auto targets = makeRef<size_t>();
    game()->OnSetupCastTargets.connect(noOwner, [targets](const auto& found) { *targets = found.size(); });

    // The second load must unload the first, or the count below would be 2.
    for (int load = 0; load < 2; ++load) await(game()->LoadLocationScenes("heron_lake", "heron_lake_underwater"));

    EXPECT_GT(*targets, 0u);
    EXPECT_EQ(std::ranges::count(Scenes::loaded(), "heron_lake", [](const auto& scene) { return scene->name; }), 1);
    EXPECT_TRUE(Camera::all().empty());
    EXPECT_FALSE(game()->GetCurrentEnvironment()->findComponent<Light>());
    EXPECT_TRUE(game()->GetUnderwaterReferenceCam()->scene()->findComponent<Light>());
}

TEST_F(FishingGameManagerTest, ALoadEndsWithWhatStoppedIt) {
    Scenes::define("bare", [] { return std::vector{Node::createDormant("Bed")}; });
    const auto incomplete = game()->LoadLocationScenes("heron_lake", "bare");
    EXPECT_THROW(await(incomplete), Exception);
    EXPECT_EQ(incomplete.error().message(), "Missing UnderwaterReferenceCamera in scene: heron_lake");

    const CancellationSource source;
    const auto cancelled = game()->LoadLocationScenes("heron_lake", "heron_lake_underwater", source.token());
    source.cancel();
    EXPECT_THROW(await(cancelled), Cancelled);
    takeErrors();
}

} // namespace
} // namespace tidelark
