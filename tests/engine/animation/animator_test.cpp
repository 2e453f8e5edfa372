/*
 * Checks the animator's states, triggers, fades, layers, blends and events, and the simpler clip
 * player. Most clips hold one node at a fixed x, so x() tells which clip is playing and how far a
 * fade has come. Controllers are written as JSON and loaded as an asset would be, and the probe
 * component notes called events and animated fields. The counts rest on 60 frames to the second.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_player.h"
#include "engine/content/resources.h"
#include "engine/describe/describe.h"
#include "engine/json/serializer.h"
#include "engine/math/color.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"

namespace tidelark {

struct AnimatedProbe : Component {
    void mark(std::string text) { notes += text; }
    void onFieldsAnimated() override { ++changes; }

    Color tint = Color::white;
    bool play = false;
    std::string notes;
    int changes = 0;
};

DESCRIBE(AnimatedProbe, Component) {
    FIELDS(tint, play);
    METHODS(mark);
}

/// Notes its visits, and picks the next variant as the lure does.
struct ProbeBehaviour : StateBehaviour {
    void onStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        notes += "+" + label;
        // The variant of this visit is already chosen, so the change counts from the next one: x
        // is 3 first, then 5.
        animator.setInteger("variant", 1);
    }
    void onStateExit(Animator&, const AnimatorStateInfo& state) override {
        // The full name is layer, group, state. The graph's first layer has no name of its own and
        // goes by "Base Layer".
        notes += state.isName("Base Layer.Moves.Go") ? "-" : "?";
    }
    void onGroupEnter(Animator&) override { notes += label; }

    std::string label, notes;
};

DESCRIBE(ProbeBehaviour, StateBehaviour) {
    FIELDS(label);
}

namespace {

/// A one-second clip that holds the child node at `x`.
std::string holdAt(int x) {
    return fmt::format(
        R"({{"name": "at{0}", "length": 1, "tracks": [{{"node": "Tip", "property": "position", "times": [0], "values": [{0}, 0, 0]}}]}})",
        x);
}

Ref<AnimatorController> controllerFrom(std::string json) {
    // Puts a clip in place of each "@" and the one digit after it, so "@3" becomes the clip "at3".
    // The inserted text has no "@", so the search comes to an end.
    for (std::size_t at; (at = json.find('@')) != json.npos;) json.replace(at, 2, holdAt(json[at + 1] - '0'));
    return fromJsonText<Ref<AnimatorController>>(json);
}

struct AnimatorTest : EngineTest {
    float x() const { return tip->localPosition().x; }

    Handle<Node> node = Node::create("Rod");
    // Sits two levels down, so a track that says just "Tip" must be found below the animator's
    // direct children.
    Handle<Node> tip = Node::create("Tip", Node::create("Shaft", node));
    Handle<AnimatedProbe> probe = node->addComponent<AnimatedProbe>();
    Handle<Animator> animator = node->addComponent<Animator>();
    Ref<AnimatorController> graph = controllerFrom(R"({
        "parameters": {"go": "Trigger", "blocked": "Bool", "variant": "Int"},
        "layers": [
            {"states": [
                {"name": "Idle", "clip": @1, "transitions": [{"to": "Go", "when": "go && !blocked", "fade": 0.5}]},
                {"name": "Go", "group": "Moves", "variants": [@3, @5], "variantParameter": "variant",
                 "behaviours": [{"type": "ProbeBehaviour", "label": "go"}], "transitions": [{"to": "Idle"}]}],
             "groups": {"Moves": [{"type": "ProbeBehaviour", "label": "group"}]}},
            {"name": "Reel", "weight": 0, "states": [{"name": "Turn", "clip": @9}]}]})");
};

TEST_F(AnimatorTest, ATriggerWaitsUntilItsTransitionTakesItThenFadesAndExits) {
    animator->setController(graph);
    animator->setBool("blocked", true);
    animator->setTrigger("go");
    animator->setTrigger("unknown");
    runFrames(5);
    EXPECT_FALSE(animator->isInTransition());

    animator->setBool("blocked", false);
    // The first frame takes the transition and the other 15 are half of the 0.5 second fade, so x
    // is halfway from 1 to 3.
    runFrames(16);
    EXPECT_TRUE(animator->isInTransition());
    EXPECT_NEAR(x(), 2, 1e-3);
    runFrames(20);
    EXPECT_TRUE(animator->isInState("Go"));
    runSeconds(1);
    EXPECT_TRUE(animator->isInState("Base Layer.Idle"));
    EXPECT_FALSE(animator->isInTransition());
}

TEST_F(AnimatorTest, BehavioursAreItsOwnAndChooseOnlyTheNextVariant) {
    animator->setController(graph);
    const auto behaviours = animator->getBehaviours<ProbeBehaviour>();
    for (const float variantX : {3.0f, 5.0f}) {
        animator->setTrigger("go");
        // Long enough for the fade to be over, yet short of the end of the one-second clip. The 30
        // frames further down take it past that end and back to Idle.
        runFrames(45);
        EXPECT_EQ(x(), variantX);
        runFrames(30);
    }
    EXPECT_EQ(behaviours.at(0)->notes, "+go-+go-");
    EXPECT_EQ(behaviours.at(1)->notes, "groupgroup");
    // The animator works on copies, so the behaviour in the shared asset has noted nothing.
    EXPECT_EQ(as<ProbeBehaviour>(graph->layers[0].states[1].behaviours[0])->notes, "");
}

TEST_F(AnimatorTest, AnOverrideReplacesClipsAndKeepsATriggerSetRightAfterTheSwap) {
    const auto big = controllerFrom(R"({"overrides": {"at3": @7}})");
    big->base = graph;
    animator->setController(big);
    animator->setTrigger("go");
    runFrames(45);
    EXPECT_EQ(x(), 7);
    // Going back keeps the running state: one frame later it is still in Go, with 3 from the
    // original clip, not Idle's 1.
    animator->setController(graph);
    runFrames();
    EXPECT_EQ(x(), 3);
}

TEST_F(AnimatorTest, PlaysAuthoredAssetsThatReferToEachOther) {
    animator->setController(loadResource<AnimatorController>("test_long_nodder"));
    animator->setTrigger("nod");
    runSeconds(1);
    EXPECT_EQ(x(), 4);
    EXPECT_EQ(probe->notes, "nodlong");
}

TEST_F(AnimatorTest, AHigherLayerCoversByItsWeight) {
    animator->setController(graph);
    // Idle holds 1 and Turn holds 9, so a quarter of the way is 1 + 8 * 0.25 = 3.
    animator->setLayerWeight(animator->layerIndex("Reel"), 0.25f);
    runFrames();
    EXPECT_EQ(x(), 3);
}

TEST_F(AnimatorTest, SwitchingOffResetsItUnlessItKeepsItsState) {
    animator->setController(graph);
    for (const bool keep : {true, false}) {
        animator->keepStateOnDisable = keep;
        // Entering Go sets the variant to 1, so the check below can tell a kept parameter from one
        // that was reset to 0.
        animator->play("Go");
        runFrames();
        animator->disable();
        animator->enable();
        runFrames();
        EXPECT_EQ(animator->isInState("Go"), keep);
        EXPECT_EQ(animator->getInteger("variant"), keep ? 1 : 0);
    }
}

TEST_F(AnimatorTest, BlendsClipsByTwoParameters) {
    animator->setController(controllerFrom(R"({"parameters": {"x": "Float", "y": "Float"}, "layers": [{"states": [
        {"name": "Bend", "blendX": "x", "blendY": "y",
         "blend": [{"clip": @0}, {"clip": @2, "x": -1}, {"clip": @4, "x": 1}, {"clip": @8, "y": 1}]}]}]})"));
    // The third number is the expected result. Halfway between the clips at 0 and 4 gives 2, and x
    // = -3 lies outside, so the clip at -1 counts in full.
    for (const Vector3& point : {Vector3(0, 0, 0), Vector3(0.5f, 0, 2), Vector3(-3, 0, 2), Vector3(0, 1, 8)}) {
        animator->setFloat("x", point.x);
        animator->setFloat("y", point.y);
        runFrames();
        EXPECT_NEAR(x(), point.z, 1e-4);
    }
}

TEST_F(AnimatorTest, NoEventIsSkippedOrRepeatedInALongFrame) {
    animator->setController(
        controllerFrom(R"({"layers": [{"states": [{"name": "Spin", "speed": 150, "clip": {"loop": true,
        "length": 1, "events": [{"time": 0.75, "call": "mark", "text": "b"}, {"time": 0, "call": "mark", "text": "a"}]}}]}]})"));
    // One frame covers 150 / 60 = 2.5 rounds: "a" at 0, 1 and 2, "b" at 0.75 and 1.75. The clip
    // lists them the other way round, but time decides.
    runFrames();
    EXPECT_EQ(probe->notes, "ababa");
    animator->speed = 0.16f;
    // Moves on by 2.5 * 0.16 = 0.4 rounds, from 2.5 to 2.9, which passes only the "b" at 2.75.
    runFrames();
    EXPECT_EQ(probe->notes, "ababab");
}

TEST_F(AnimatorTest, AControllerOrClipThatCannotWorkIsRefusedOnLoading) {
    // An unknown target state, a condition on an undeclared parameter, and three values that two
    // times cannot share evenly.
    for (const char* state :
         {R"("transitions": [{"to": "Nowhere"}])", R"("transitions": [{"to": "A", "when": "missing"}])",
          R"("clip": {"tracks": [{"property": "scale", "times": [0, 1], "values": [1, 2, 3]}]})"})
        EXPECT_THROW(controllerFrom(fmt::format(R"({{"layers": [{{"states": [{{"name": "A", {}}}]}}]}})", state)),
                     Exception)
            << state;
}

TEST_F(AnimatorTest, TheClipPlayerDrivesFieldsBothWaysAndLeavesThemAtTheEnd) {
    const auto player = node->addComponent<ClipPlayer>();
    player->play(fromJsonText<Ref<AnimationClip>>(R"({"tracks": [
        {"property": "AnimatedProbe.tint.a", "times": [0, 1], "values": [0, 1]},
        {"property": "AnimatedProbe.play", "interpolation": "Step", "times": [0, 0.6], "values": [0, 1]},
        {"node": "Shaft/Tip", "property": "euler", "times": [0, 1], "values": [0, 0, 0, 0, 400, 0]},
        {"node": "Absent", "property": "scale", "times": [0], "values": [2]}]})"));
    // Half a second in, the step at 0.6 has not come yet, and the turn is at half of 400 degrees,
    // so it does not take the short way round. The track for the absent node is passed over.
    runFrames(30);
    EXPECT_NEAR(probe->tint.a, 0.5f, 1e-4);
    EXPECT_FALSE(probe->play);
    EXPECT_THAT(tip->eulerAngles(), isNear({0, 200, 0}));
    runFrames(40);
    EXPECT_EQ(probe->tint, Color::white);
    EXPECT_TRUE(probe->play);
    // The clip needs 60 of the 70 frames, so the probe is not told again after the end. Its two
    // tracks count as one change per step.
    EXPECT_EQ(probe->changes, 61);

    // Destroys the player's own node from inside its signal, which the player has to survive.
    player->onFinished.connect(node, [&] { node->destroyNow(); });
    player->playBackwards();
    runFrames(45);
    EXPECT_NEAR(probe->tint.a, 0.25f, 1e-4);
    // The last quarter of the way back to 0, where the clip finishes and the handler runs.
    runFrames(15);
    EXPECT_FALSE(node);
}

} // namespace
} // namespace tidelark
