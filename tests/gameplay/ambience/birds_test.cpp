/*
 * Flies birds, flocks and scattering birds for a set number of frames or seconds and checks where
 * they end up and how they are turned. The tilt and shake rules are pure functions and are checked
 * directly with numbers. The fliers are built on hidden nodes, given their settings, and set going
 * by showing the node, so settings have to be made before `show()`.
 */
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/templates/template.h"
#include "gameplay/ambience/birds/bird.h"
#include "gameplay/ambience/birds/bird_flock.h"
#include "gameplay/ambience/birds/flock_tree_scatter.h"
#include "tests/support/engine_test.h"

namespace tidelark {
namespace {

// Folds the angle into a signed range, so that a nose-up pitch compares as -15 and not as 345.
float pitchOf(Quaternion rotation) {
    return BirdFlightBase::to180(toEuler(rotation).x);
}

class BirdsTest : public EngineTest {
protected:
    // A fixed seed makes the random parts of flight repeat from run to run, which the tolerances
    // below rely on.
    BirdsTest() { Random::shared().seed(4); }

    /// Left inactive, so that it can be set up before it is created.
    template <class Flier>
    Handle<Flier> perch(Vector3 position) {
        const auto node = Node::create("Flier");
        node->hide();
        node->setPosition(position);
        const auto flier = node->addComponent<Flier>();
        // Each flier gets parameters of its own, so a test can change them without touching
        // another flier.
        flier->Params = makeRef<BirdParams>();
        return flier;
    }
};

TEST_F(BirdsTest, PitchIsLimitedAndYawKept) {
    const Quaternion limited = BirdFlightBase::limitTilt(fromEuler(-40, 70, 0));
    EXPECT_NEAR(pitchOf(limited), -15, 0.01);
    EXPECT_NEAR(toEuler(limited).y, 70, 0.01);

    struct Case {
        float altitude, pitch, expected;
    };
    // Low down the pitch is made to climb at least 20 degrees: at 50, a pitch of 5 becomes -20,
    // while -30 already climbs more steeply and is kept. At 150 nothing changes, and at 300 a
    // pitch of 5 becomes a descent of 20.
    for (const auto [altitude, pitch, expected] : {Case{50, 5, -20}, {50, -30, -30}, {150, 5, 5}, {300, 5, 20}})
        EXPECT_NEAR(pitchOf(BirdFlightBase::limitTargToBoundaries({}, fromEuler(pitch, 0, 0), {0, altitude, 0})),
                    expected, 0.01);
}

TEST_F(BirdsTest, EachBoundaryBehaviourActsAtItsOwnDistance) {
    const auto release = [&](BoundaryBehaviour behaviour, float distance) {
        const auto bird = perch<Bird>({0, 150, distance});
        // With no time taken to turn or speed up, a change of orders shows within the few frames
        // run here.
        bird->Params->SecondsToTurn = bird->Params->SecondsToAccelerate = 0;
        bird->Orders = BirdOrders::StraightLine;
        bird->BoundaryBehaviour = behaviour;
        bird->node()->show();
        runFrames(13);
        return bird;
    };
    // A handle to a destroyed bird tests false. The pair puts the vanishing distance between 900
    // and 1201, whereas at 900 a bird that turns back has already left its straight line for
    // wandering.
    EXPECT_FALSE(release(BoundaryBehaviour::Disappear, 1201));
    EXPECT_TRUE(release(BoundaryBehaviour::Disappear, 900));
    EXPECT_EQ(release(BoundaryBehaviour::TurnToCenter, 900)->Orders, BirdOrders::Wander);
    const auto warped = release(BoundaryBehaviour::WarpToOpposite, 1201);
    // It left at z = 1201 heading along +z and comes in near -1140 with the same heading, so it
    // flies on into the area and not straight out again.
    EXPECT_NEAR(warped->position.z, -1140, 5);
    EXPECT_GT(warped->node()->forward().z, 0.99);
}

TEST_F(BirdsTest, ACirclingBirdKeepsItsRadiusAndBanksLessOnAWideCircle) {
    const auto bird = perch<Bird>({});
    bird->Orders = BirdOrders::Circle;
    // No fluctuation, so that the radius can be held to 0.01. The bird starts at the centre itself
    // and has one second to get out onto the circle.
    bird->Circle = {.Center = Node::create("Centre"), .Radius = 60, .FluctuateRadius = 0};
    bird->node()->show();
    runSeconds(1);
    const Vector3 before = bird->position;
    runFrames();
    EXPECT_NEAR(glm::length(bird->position), 60, 0.01);
    EXPECT_NEAR(bird->node()->eulerAngles().z, 15, 0.01);
    // One frame's movement has to point the way the bird faces, or it would seem to slide sideways
    // round the circle.
    EXPECT_GT(glm::dot(normalized(bird->position - before), bird->node()->forward()), 0.99);
}

TEST_F(BirdsTest, AFlockKeepsFormationAcrossAWarpAndAnEmptyOneGoes) {
    const auto empty = perch<BirdFlock>({});
    empty->node()->show();
    const auto flock = perch<BirdFlock>({0, 150, 1201});
    flock->Params->FrequencyOfRandomness = 50;
    const auto member = Node::create("Member", flock->node());
    flock->node()->show();
    runFrames(3);
    EXPECT_FALSE(empty);
    EXPECT_LT(glm::length(Vector2(flock->position.x, flock->position.z)), 1200);
    // The member is a child of the flock's node and must be carried along by the warp; left
    // behind, it would be some 2000 units from the flock.
    EXPECT_LT(glm::length(member->localPosition()), 5);
}

TEST_F(BirdsTest, ScatteredBirdsWaitThenFlyTowardsTheTargetAndAreGone) {
    const auto tree = perch<FlockTreeScatter>({});
    tree->Params->Speed = 100;
    tree->Template = makeRef<Template>();
    tree->Template->prototype = Node::createDormant("Bird");
    tree->OverrideTarget = Node::create("Target");
    tree->OverrideTarget->setPosition({10, 0, 0});
    tree->node()->show();
    runSeconds(1);
    ASSERT_EQ(tree->node()->childCount(), 20);
    // Until `scatter()` is called the birds stay within 5 units of the tree.
    EXPECT_LE(glm::length(tree->node()->child(0)->position()), 5);

    tree->scatter();
    runSeconds(1.5);
    // The target is at x = 10, yet the bird passes 100: the target gives a direction to fly in and
    // is not a place to stop.
    EXPECT_GT(tree->node()->child(0)->position().x, 100);
    EXPECT_TRUE(runUntil([&] { return tree->node()->childCount() == 0; }));

    // Shake depends on progress alone: half strength at 0.0125, a quarter at 0.175 and none by
    // 0.4, so the later part of the flight is steady.
    for (const auto [progress, shake] : {std::pair{0.0125f, 0.5f}, {0.175f, 0.25f}, {0.4f, 0.f}})
        EXPECT_NEAR(FlockTreeScatter::shakeAt(progress), shake, 1e-5);
}

} // namespace
} // namespace tidelark
