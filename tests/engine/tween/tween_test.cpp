/*
 * Runs tweens and sequences frame by frame, at 60 frames a second, and compares a value or a node
 * with what the elapsed time should give. The fixture's node owns the tweens, its value is what
 * they move, and callbacks append letters to its notes, so one string shows which of them ran and
 * in what order. Tweens start by themselves once created and advance only while frames run, except
 * where a test completes, restarts or seeks one directly.
 */
#include "engine/describe/enums.h"
#include "engine/runtime/frame_time.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/sequence.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"

namespace tidelark {
namespace {

struct TweenTest : EngineTest {
    // Linear, so that the expected value is simply the share of the time passed.
    Tween moveValue(float to, float seconds) { return tweenField(node, value, to, seconds).ease(Ease::Linear); }
    auto note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Handle<Node> node = Node::create("Mover");
    float value = 0;
    std::string notes;
};

// Neighbouring samples lie a thousandth apart, so even steep shapes stay within 0.05 while a gap
// between two pieces of a curve would not.
TEST(Ease, EveryShapeRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : enumValues<Ease>()) {
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(evaluateEase(ease, step / 1000.0f), evaluateEase(ease, (step + 1) / 1000.0f), 0.05)
                << enumName(ease) << step;
    }
    // 1 - 0.5 cubed = 0.875. OutBack overshoots its end before settling.
    EXPECT_FLOAT_EQ(evaluateEase(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.6f), 1);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
    const Tween tween = moveValue(0.3f, 1).delay(0.5f).onStart(node, note('s')).onComplete(node, note('c'));
    runFrames(10);
    // Set during the delay of 30 frames, so the tween must start from here. At frame 60 it is
    // halfway from 10.3 to 0.3, at 5.3; a start read at creation would give 0.15.
    value = 10.3f;
    runFrames(50);
    EXPECT_NEAR(value, 5.3f, 1e-4);
    runFrames(30);
    // Compared exactly: the last step must write the target itself, not a rounded blend.
    EXPECT_EQ(value, 0.3f);
    EXPECT_EQ(notes, "sc");
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, CompletesInCreationOrderAndNeverInsideTheCreatingCall) {
    // Even a tween of no length waits for the next frame. The call created inside this callback
    // therefore misses the running frame and comes one later, after a and b.
    moveValue(1, 0).onComplete(node, [this] { delayedCall(node, 0, note('c')); });
    delayedCall(node, 0, note('a'));
    delayedCall(node, 0, note('b'));
    EXPECT_EQ(notes, "");
    runFrames();
    EXPECT_EQ(notes, "ab");
    runFrames();
    EXPECT_EQ(notes, "abc");
}

TEST_F(TweenTest, Loops) {
    // Frame 75 is a quarter into the second pass: Restart is at 1 again, Yoyo is coming back from
    // 4 at 3, and Incremental goes on from 4 to 5.
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
    for (const auto& [type, inSecondPass, atEnd] : cases) {
        value = 0;
        moveValue(4, 1).loops(2, type).onComplete(node, note('c'));
        runFrames(75);
        EXPECT_NEAR(value, inSecondPass, 1e-4);
        runFrames(45);
        EXPECT_EQ(value, atEnd);
    }
    EXPECT_EQ(notes, "ccc");
}

TEST_F(TweenTest, PausesRewindsAndIsKilledOrCompleted) {
    // Moving 60 in 60 frames makes the value equal to the number of frames run.
    const Tween tween = moveValue(60, 1).onComplete(node, note('c'));
    runFrames(10);
    tween.pause();
    runFrames(10);
    EXPECT_NEAR(value, 10, 1e-3);
    // Restarting puts the start value back at once and also lifts the pause, as the next five
    // frames show.
    tween.restart();
    EXPECT_EQ(value, 0);
    runFrames(5);
    tween.kill();
    runFrames(60);
    EXPECT_NEAR(value, 5, 1e-3);
    EXPECT_EQ(notes, "");

    // Completing writes the end value and runs the callback inside the call, with no frame needed.
    moveValue(7, 1).onComplete(node, note('c')).complete();
    EXPECT_EQ(value, 7);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
    Time::timeScale = 0;
    delayedCall(node, 0.1f, note('g'));
    realDelayedCall(node, 0.1f, note('r'));
    runSeconds(1);
    EXPECT_EQ(notes, "r");
}

TEST_F(TweenTest, EndsWithItsOwnerAndReleasesWhoeverWaits) {
    // The callback has no owner, so its silence shows that the tween did not complete, rather than
    // that the callback died with the node. The promise still resolves, so nobody waits for ever.
    const Promise<> finished = tweenScale(node, 2, 1).onComplete(noOwner, note('c')).finished();
    runFrames(2);
    node->destroy();
    runFrames(2);
    EXPECT_TRUE(finished.isResolved());
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, CancellingTheWaitCompletesButARestartAbandons) {
    CancellationSource source;
    const Promise<> cancelled = moveValue(5, 1).finished(source.token());
    source.cancel();
    EXPECT_TRUE(cancelled.isResolved());
    EXPECT_EQ(value, 5);

    const Promise<> abandoned = moveValue(9, 1).finished();
    // Unlike a cancelled wait, this neither finishes the move nor resolves the promise.
    killAllTweens();
    runSeconds(2);
    EXPECT_TRUE(abandoned.isPending());
    EXPECT_EQ(value, 5);
}

TEST_F(TweenTest, AThrowingSetterEndsOnlyItsOwnTween) {
    tweenValue(node, 0, 1, 1, [](int) { throw InvalidOperation("broken"); });
    moveValue(1, 0.1f);
    runSeconds(1);
    // One error, not one per frame: the tween ends at its first throw, and the other still
    // arrives.
    EXPECT_EQ(takeErrors().size(), 1);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, ARepeatingCallRunsUntilItKillsItself) {
    // Declared before the assignment because the callback refers to it in order to stop its own
    // repetition.
    Tween calls;
    calls = repeatingCall(node, 0.5f, 1, [&] {
        notes += 'r';
        if (notes.size() == 3) calls.kill();
    });
    // The first call comes after half a second, at frame 30, and the second a full second later,
    // at frame 90, one frame past this point.
    runFrames(89);
    EXPECT_EQ(notes, "r");
    runSeconds(5);
    EXPECT_EQ(notes, "rrr");
}

TEST_F(TweenTest, ASequenceChainsValuesAndRepeatsItsCallbacksEachPass) {
    Sequence(node)
        .appendCallback(node, note('a'))
        .append(moveValue(10, 0.5f))
        .append(moveValue(0, 0.5f))
        .appendCallback(node, note('b'))
        .loops(2)
        .onComplete(node, note('c'));
    // Frame 45 is halfway through the way back from 10. Frame 66 is 0.1 seconds into the second
    // pass: 10 * 0.1 / 0.5 = 2.
    runFrames(45);
    EXPECT_NEAR(value, 5, 1e-3);
    runFrames(21);
    EXPECT_NEAR(value, 2, 1e-3);
    runFrames(54);
    EXPECT_EQ(notes, "ababc");
}

TEST_F(TweenTest, ASequenceSeeksSilentlyAndHoldsEndlessMembers) {
    // The interval put in front shifts what was inserted before it: the loop begins at 2 seconds
    // and the callback is due at 1.5.
    const Sequence sequence = Sequence(node)
                                  .insert(1, moveValue(10, 1).loops(INT32_MAX))
                                  .insertCallback(0.5f, node, note('a'))
                                  .prependInterval(1);
    // 1000.5 seconds into the loop is the middle of a pass. Seeking back to before its start
    // restores 0, and passing 1.5 either way leaves the callback silent.
    sequence.seek(1002.5f);
    EXPECT_NEAR(value, 5, 1e-3);
    sequence.seek(1.75f);
    EXPECT_EQ(value, 0);
    runFrames(30);
    EXPECT_NEAR(value, 2.5f, 1e-3);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, NodeTweensCombine) {
    // The move by an offset adds its share each frame instead of writing a whole position, so both
    // tweens keep their part.
    tweenPositionY(node, 3, 0.5f);
    tweenMoveBy(node, {1, 0, 0}, 1);
    // Turns the long way as written: half of 270 is 135, where the short way would pass -45.
    tweenEulerAngles(node, {0, 270, 0}, 1).ease(Ease::Linear);
    punchScale(node, Vector3(1), 1);
    runFrames(30);
    EXPECT_THAT(node->eulerAngles(), isNear({0, 135, 0}));
    EXPECT_NE(node->localScale(), Vector3(1));
    runFrames(30);
    EXPECT_THAT(node->position(), isNear({1, 3, 0}));
    EXPECT_EQ(node->localScale(), Vector3(1));
}

TEST_F(TweenTest, APathPassesItsWaypointsAtAnEvenSpeed) {
    // Both legs are equally long, so at an even speed half the time ends exactly on the first
    // waypoint.
    tweenLocalPath(node, {{1, 1, 0}, {2, 0, 0}}, 1).ease(Ease::Linear);
    runFrames(30);
    EXPECT_THAT(node->position(), isNear({1, 1, 0}));
    runFrames(30);
    EXPECT_EQ(node->position(), Vector3(2, 0, 0));
}

} // namespace
} // namespace tidelark
