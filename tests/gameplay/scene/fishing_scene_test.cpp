/*
 * Plays through casting, biting, reeling and catching in the loaded fishing scene and measures the
 * outcome in world and screen positions. Tests enter states by hand in the order a match would,
 * and wait on signals or conditions where an animation decides the timing. Further tests cover the
 * dive to the underwater view, the fish shown there for a highlighted lure, and aiming by swipe.
 * Several repeat a sequence on the same scene, so that work left over from one round shows up in
 * the next.
 */
#include "tests/gameplay/scene/fishing_scene_test.h"

#include "engine/render/model/mesh_renderer.h"
#include "gameplay/fish/lure_change_fish.h"
#include "gameplay/scene/swipe_input_manager.h"
#include "gameplay/scene/transition_overlay_controller.h"
#include "gameplay/states/fish_caught_state.h"
#include "gameplay/states/fish_gave_up_state.h"
#include "gameplay/states/reel_state.h"
#include "gameplay/states/set_hook_state.h"
#include "gameplay/water_plane.h"
#include "tests/support/near.h"

namespace tidelark {
namespace {

TEST_F(FishingSceneTest, ACastLandsAheadAndATiringFishIsDrawnToTheBank) {
    castFor("fish_1_5");
    const Vector3 eye = gameplay->GetFishermanPosition();
    const Vector3 target = flattened(eye + gameplay->GetFishermanForward() * gameplay->castDistance);
    EXPECT_THAT(gameplay->GetLurePosition(), isNear(target, 0.1f));

    waitForBite();
    enter<ReelState>();
    // Health falls from 1 to 0 in steps of 0.01 with three frames for each, so the fish is drawn
    // in gradually. The check at every step catches a path that leaves the picture for a moment
    // and comes back.
    for (int step = 100; step >= 0; --step) {
        game()->fishHealth = float(step) / 100;
        runFrames(3);
        const Vector3 seen = camera->worldToViewport(gameplay->fish->node()->position());
        ASSERT_TRUE(seen.x > 0 && seen.x < 1) << "The fish left the picture at health " << step;
    }
    const Vector3 bank = gameplay->GetFishOutOfWaterPosition();
    // While being reeled in, the fish may still roam within its movement radius around the bank.
    // Once it has given up and finished swimming, it must be at the bank itself.
    EXPECT_THAT(gameplay->fish->node()->position(), isNear(bank, game()->fishMovementRadius + 0.1f));
    // The fish itself stays hidden during the reeling and is shown once it has given up.
    EXPECT_FALSE(gameplay->fish->fishContainer->activeSelf());

    enter<FishGaveUpState>();
    ASSERT_TRUE(runUntilRaised(gameplay->fish->OnFishDoneSwimming));
    EXPECT_THAT(gameplay->fish->node()->position(), isNear(bank, 0.1f));
    EXPECT_TRUE(gameplay->fish->fishContainer->activeSelf());
}

TEST_F(FishingSceneTest, ACastGivenUpBeforeItsThrowIsNotThrownLater) {
    int thrown = 0;
    // The callback refers to a local counter, so the connection has to end with the test.
    const ScopedConnection counting = game()->OnLureCast.connect(game(), [&] { ++thrown; });
    // The cast is given up at once and then 0.2 seconds after the button. A throw left over from
    // the first round would be counted during the second round's wait.
    for (const double secondsUntilRelease : {0.0, 0.2}) {
        SCOPED_TRACE(secondsUntilRelease);
        game()->RaiseOnCastStart();
        runSeconds(2);
        EXPECT_EQ(thrown, 0);
        game()->RaiseOnCastButton();
        enter<CastState>()->abort = true;
        runSeconds(secondsUntilRelease);
        becomeReady();
    }
    castFor("fish_1_2");
    // The count covers the whole test, so 1 means that the final cast was thrown and neither
    // abandoned one was.
    EXPECT_EQ(thrown, 1);
}

TEST_F(FishingSceneTest, ABiteJustAfterTheStrikeDoesNotCallItOff) {
    castFor("fish_1_2");
    enter<BiteState>();
    enter<SetHookState>();
    // Sets the fish to biting after the strike has begun. The hook must still take hold; a strike
    // called off by the late bite would never raise the signal.
    gameplay->fish->SetFishState(FishBehaviour::FishState::biting);
    EXPECT_TRUE(runUntilRaised(game()->OnFishHooked));
}

TEST_F(FishingSceneTest, ACatchOfAnySizeComesToRestAcrossTheScreen) {
    for (const char* fishId : {"fish_1_2", "fish_1_6", "fish_1_8", "fish_1_10"}) {
        SCOPED_TRACE(fishId);
        castFor(fishId);
        waitForBite()->instantCatch = true;
        const auto state = enter<FishCaughtState>();
        // The idle pose can be reported while the fish still settles, so two more seconds pass
        // before its place is measured.
        ASSERT_TRUE(runUntil([&] { return state->GetIsFishAtIdle(); }));
        runSeconds(2);

        const Vector3 mouth = camera->worldToViewport(gameplay->GetLureHookPosition());
        // One expected place serves for every fish: the mouth near the right edge, a little above
        // the middle. A pose that did not allow for size would miss it for some of them.
        EXPECT_NEAR(mouth.x, 0.9f, 0.07f);
        EXPECT_NEAR(mouth.y, 0.64f, 0.05f);
        becomeReady();
        // The rod must be showing again when play returns to the ready state.
        EXPECT_TRUE(gameplay->rodTransform->activeInHierarchy());
    }
}

TEST_F(FishingSceneTest, TheDiveIsReportedOnceEachWayAndShowsTheLuresFish) {
    const auto transitions = record<UnderwaterTransitionDoneEvent>();
    // The number of skinned renderers below the container tells which aquarium is on show: five
    // for fish_1_1, one for fish_1_3.
    const Handle<Node> container = findComponent<LureChangeFish>()->fishContainer;
    const auto fishOnShow = [&] { return container->getComponentsInChildren<SkinnedMeshRenderer>().size(); };

    game()->OnGoUnderWater();
    game()->OnLureHilite(fishService->getFish("fish_1_1"));
    runSeconds(2.5);
    EXPECT_EQ(transitions->size(), 1u);
    EXPECT_EQ(game()->GetCurrentEnvironmentState(), EnvironmentState::UNDERWATER);
    EXPECT_EQ(fishOnShow(), 5u);

    // The aquarium of a generic lure that was only passed over must not start.
    game()->OnLureHilite(fishService->getFish("fish_1_1"));
    game()->OnLureHilite(fishService->getFish("fish_1_3"));
    runSeconds(2);
    // Both highlights come in the same frame. A result of 5 or 6 would mean that the first one's
    // fish were still added.
    EXPECT_EQ(fishOnShow(), 1u);

    game()->OnLeaveUnderWater();
    runSeconds(2);
    // The count includes the dive, so the way up has added exactly one event.
    EXPECT_EQ(transitions->size(), 2u);
    EXPECT_EQ(game()->GetCurrentEnvironmentState(), EnvironmentState::ABOVEWATER);
    EXPECT_FALSE(game()->waterTransitionActive);
}

// The view waits a few frames before it fills with fish. If the scene goes meanwhile, nothing may be put into it.
TEST_F(FishingSceneTest, AnAquariumThatWaitsWhenTheSceneGoesFillsNothing) {
    game()->OnGoUnderWater();
    // The scene is unloaded after different numbers of frames, to meet the pending fill at
    // different points of its wait.
    for (const int frames : {1, 3, 10}) {
        game()->OnLureHilite(fishService->getFish("fish_1_3"));
        runFrames(2);
        game()->OnLureHilite(fishService->getFish("fish_1_1"));
        runFrames(frames);
        ASSERT_TRUE(findComponent<LureChangeFish>()) << frames;
        Scenes::unload(Scenes::find("fishing_gameplay"));
        // Gives a fill that is still pending time to run while its scene is gone.
        runSeconds(2);
        // The next round needs a fresh scene, and has to dive again because the new one starts
        // above water.
        await(Scenes::loadAsync("fishing_gameplay"));
        game()->OnGoUnderWater();
    }
}

TEST_F(FishingSceneTest, ASwipeAimsWithinTheCastTargetsAndSpringsBack) {
    const auto screen = Node::createDormant("Screen");
    const auto swipes = screen->addComponent<SwipeInputManager>();
    Scenes::createEmpty("ui_ready_state")->adopt(screen);
    becomeReady();
    const auto yawTo = [](Vector3 direction) { return signedAngle(worldForward, flattened(direction), worldUp); };
    const auto yaw = [&] { return yawTo(gameplay->GetFishermanForward()); };
    // The rightmost cast target sets the limit, so the test follows the scene if the target is
    // moved.
    const float limit = yawTo(Node::find("CastTargetLocations/Right")->position());

    swipes->onDrag({.delta = {-20, 0}});
    runSeconds(5);
    // While the finger still drags, the aim may go up to 10 degrees past the limit, but no
    // further.
    EXPECT_NEAR(yaw(), limit + 5, 5);
    swipes->onDragEnd({});
    runSeconds(3);
    // After release the aim springs back to the limit or up to about 2 degrees inside it.
    EXPECT_NEAR(yaw(), limit - 1, 1.1f);

    const float aim = yaw();
    game()->RaiseOnCastStart();
    swipes->onDrag({.delta = {20, 0}});
    runSeconds(1);
    // Once a cast has started, a swipe must no longer turn the fisherman.
    EXPECT_NEAR(yaw(), aim, 0.01f);
}

} // namespace
} // namespace tidelark
