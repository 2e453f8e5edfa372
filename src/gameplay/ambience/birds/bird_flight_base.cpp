/*
 * Steers by targets: decisions write `targRot` and `targSpeed`, and `flyForward` and
 * `turnTowardsTarget` ease the actual speed and rotation towards them. `position` holds the path
 * and is kept apart from the node's own position, which derived classes set from it.
 * `spawnIntoGame` places the node and `takeOff` reads the starting state back from it, so the node
 * must be in place before `takeOff` runs. `handleBoundaries` can then override the targets.
 * Boundaries are a circle around the world's origin with a band of altitudes.
 */
#include "gameplay/ambience/birds/bird_flight_base.h"

#include "engine/describe/describe.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/runtime/frame_time.h"
#include "engine/scene/node.h"
#include "gameplay/water_plane.h"

namespace tidelark {

DESCRIBE(BirdFlightBase, Component) {
    FIELDS(Params, Orders, OrdersAfterBoundary, BoundaryBehaviour, Boundaries, Circle);
}

namespace {

constexpr float pauseAfterBoundary = 3;
constexpr float turnBackShare = 0.67f;

// The limits of one random change: `chance` is weighed against the caller's odds, `speedSpread` is
// a share of the normal speed either way, and `pitch` and `yaw` are degrees either way from the
// present target.
struct CourseChange {
    float chance;
    float speedSpread;
    float pitch;
    float yaw;
};
constexpr CourseChange wandering{200, 0.25f, 10, 30}, holdingCourse{150, 0.1f, 3, 5};

float randomAround(float middle, float spread) {
    return randomRange(middle - spread, middle + spread);
}

Quaternion withPitchBetween(Quaternion rotation, float lowest, float highest) {
    const Vector3 angles = toEuler(rotation);
    // Folding comes before clamping: 350 means -10 and passes a limit of 15 either way, but
    // unfolded it would be cut to 15. A pitch within the limits returns the rotation untouched,
    // sparing it a round trip through angles.
    const float pitch = BirdFlightBase::to180(angles.x), limited = clampTo(pitch, lowest, highest);
    return limited == pitch ? rotation : fromEuler(limited, angles.y, angles.z);
}

void warpToEdge(const BirdBoundaries& boundaries, BirdFlightBase& bird, Vector3 outwards) {
    const float altitude = (boundaries.MinSuggestedAltitude + boundaries.MaxSuggestedAltitude) / 2;
    // At 0.95 of the radius the bird lands inside the limit for warping, so the next check does
    // not warp it again. `outwards` must be level and of length one.
    bird.position = outwards * 0.95f * boundaries.Radius + worldUp * altitude;
    bird.targRot = lookRotation(-outwards);
}

} // namespace

float BirdFlightBase::to180(float angle) {
    // 190 becomes -170 and -30 stays -30, while 180 itself is kept.
    angle = repeat(angle, 360);
    return angle > 180 ? angle - 360 : angle;
}

float BirdFlightBase::orOne(float divisor) {
    return std::abs(divisor) > std::numeric_limits<float>::denorm_min() ? divisor : 1;
}

Vector2 BirdFlightBase::nextWobble(Vector2 wobble) {
    // Half of the old wobble stays in the sum, so the direction drifts more than it jumps.
    return normalized(wobble * 0.5f + Random::shared().insideUnitCircle());
}

void BirdFlightBase::setupBirdMesh(const Handle<Node>& bird) {
    const Vector4 variation{randomRange(0.f, 100.f), randomRange(0.f, 100.f), randomRange(0.f, 100.f),
                            randomRange(0.f, 100.f)};
    const auto renderer = bird->getComponent<MeshRenderer>();
    if (renderer && renderer->material()) renderer->ownMaterial()->properties.setVector("_RandomVector", variation);
}

Quaternion BirdFlightBase::limitTilt(Quaternion rotation) {
    return withPitchBetween(rotation, -cLIM_TILT, cLIM_TILT);
}

float BirdFlightBase::calculateTiltSpeedIncrease(Vector3 forward) {
    // Straight up flies at 0.7 of the speed, straight down at 1.2, and level flight at the full
    // speed.
    return 1 - forward.y * (forward.y > 0 ? 0.3f : 0.2f);
}

Quaternion BirdFlightBase::limitTargToBoundaries(const BirdBoundaries& boundaries, Quaternion rotation,
                                                 Vector3 position) {
    // A pitch of 5 becomes -20 below the band and 20 above it; one already steeper in that
    // direction is kept.
    if (position.y < boundaries.MinSuggestedAltitude) return withPitchBetween(rotation, -180, -cTILT_TO_AVOID);
    if (position.y > boundaries.MaxSuggestedAltitude) return withPitchBetween(rotation, cTILT_TO_AVOID, 180);
    return rotation;
}

bool BirdFlightBase::isOutsideBoundaries(const BirdBoundaries& boundaries, tidelark::BoundaryBehaviour behaviour,
                                         Vector3 position) {
    // With a radius of 100, birds that turn back do so beyond 67 and the others react beyond 100.
    // Height plays no part.
    const float limit = boundaries.Radius * (behaviour == BoundaryBehaviour::TurnToCenter ? turnBackShare : 1);
    return lengthSquared(flattened(position)) > limit * limit;
}

Quaternion BirdFlightBase::getRotationToCenter(Vector3 position) {
    // The way to the origin has length one before the scatter is added, so distance does not
    // change how widely the birds spread.
    return lookRotation(normalized(normalized(-position) + Random::shared().insideUnitSphere()));
}

void BirdFlightBase::warpToOpposite(const BirdBoundaries& boundaries, BirdFlightBase& bird) {
    warpToEdge(boundaries, bird, -normalized(flattened(bird.position)));
}

void BirdFlightBase::warpToRandom(const BirdBoundaries& boundaries, BirdFlightBase& bird) {
    const Vector2 direction = normalized(Random::shared().insideUnitCircle());
    warpToEdge(boundaries, bird, {direction.x, 0, direction.y});
}

void BirdFlightBase::giveBirdRandomStartPos(Node& transform, const BirdBoundaries& boundaries) {
    transform.setEulerAngles({0, randomRange(0.f, 360.f), 0});
    // Stays within 0.6 of the radius, short of the 0.67 at which birds turn back.
    const Vector2 ground = Random::shared().insideUnitCircle() * 0.6f * boundaries.Radius;
    const float altitude =
        lerp(boundaries.MinSuggestedAltitude, boundaries.MaxSuggestedAltitude, randomRange(0.2f, 0.8f));
    transform.setPosition({ground.x, altitude, ground.y});
}

void BirdFlightBase::spawnIntoGame(const BirdSpawn& spawn, const BirdBoundaries& boundaries) {
    Boundaries = boundaries;
    // A start node takes precedence, then a start position, then a random place. A position within
    // 0.1 of the origin counts as not given.
    if (!spawn.OverrideStart && lengthSquared(spawn.OverrideStartPos) > 0.01f) {
        position = spawn.OverrideStartPos;
        targRot = lookRotation(flattened(node()->position()));
    } else {
        if (!spawn.OverrideStart) giveBirdRandomStartPos(*node(), boundaries);
        const Handle<Node> start = spawn.OverrideStart ? spawn.OverrideStart : node();
        position = start->position();
        targRot = start->rotation();
    }
    node()->setPosition(position);
    node()->setRotation(targRot);
    resetLag();

    // From here on only the node changes, not `position` or `targRot`; a later `takeOff` picks the
    // result up. A randomness of 0.5 shifts by up to 2 along each axis and turns by up to 12.5
    // degrees.
    if (spawn.OverrideTarget) node()->lookAt(spawn.OverrideTarget->position());
    if (spawn.SpawnRandomness > 0) {
        const Vector3 shift{randomAround(0, 4), randomAround(0, 4), randomAround(0, 4)};
        node()->translate(shift * spawn.SpawnRandomness, Space::World);
        node()->rotate(worldUp, randomAround(0, 25) * spawn.SpawnRandomness);
    }
    Orders = spawn.Orders;
    OrdersAfterBoundary = spawn.OrdersAfterBoundary;
    BoundaryBehaviour = spawn.BoundaryBehaviour;
}

void BirdFlightBase::takeOff() {
    position = node()->position();
    // Actual and target speed are drawn separately, so a bird usually starts out speeding up or
    // slowing down.
    speed = Params->Speed * randomAround(1, wandering.speedSpread);
    targSpeed = Params->Speed * randomAround(1, wandering.speedSpread);
    targRot = node()->rotation();
    myRandomNumber = randomRange(0, 100);
}

bool BirdFlightBase::isThinking() {
    if (timeToNotThink <= 0) return true;
    timeToNotThink -= Time::deltaTime();
    return false;
}

bool BirdFlightBase::isOwnFrame(int period) const {
    // With a period of 10 and a random number of 7, this holds on frames 3, 13, 23 and so on.
    return (Time::frameCount() + myRandomNumber) % period == 0;
}

void BirdFlightBase::maybeChangeCourse(int odds) {
    if ((Orders != BirdOrders::Wander && Orders != BirdOrders::StraightLine) || !isOwnFrame(10)) return;
    const CourseChange& change = Orders == BirdOrders::Wander ? wandering : holdingCourse;
    // Wandering with odds of 1000 and a frequency of 1 passes for draws below 200. That is one in
    // five of the bird's own frames, or about one frame in fifty.
    if (float(randomRange(0, odds)) >= Params->FrequencyOfRandomness * change.chance) return;
    targSpeed = Params->Speed * randomAround(1, change.speedSpread);
    const float pitch = randomAround(0, change.pitch), yaw = randomAround(0, change.yaw);
    targRot = limitTilt(targRot * fromEuler(pitch, yaw, 0));
}

void BirdFlightBase::flyForward() {
    // Closes a share of the gap each frame: 0.02 of 2 seconds is 1 percent, so the speed nears its
    // target ever more slowly.
    speed = lerp(speed, targSpeed, Time::deltaTime() / orOne(Params->SecondsToAccelerate));
    const Vector3 forward = node()->forward();
    position += forward * speed * calculateTiltSpeedIncrease(forward) * Time::deltaTime();
}

void BirdFlightBase::turnTowardsTarget(float seconds) {
    // `seconds` must not be zero. Since `flyForward` follows the node's forward axis, easing the
    // rotation is what bends the path.
    node()->setRotation(slerp(node()->rotation(), targRot, Time::deltaTime() / seconds));
}

bool BirdFlightBase::handleBoundaries() {
    using enum tidelark::BoundaryBehaviour;
    if (BoundaryBehaviour == Nothing) return false;
    // Altitude is corrected even during the pause, whereas the radius is not checked until the
    // pause is over.
    targRot = limitTargToBoundaries(Boundaries, targRot, position);
    if (timeToNotThink > 0 || !isOutsideBoundaries(Boundaries, BoundaryBehaviour, position)) return false;

    if (BoundaryBehaviour == WarpToRandom || BoundaryBehaviour == WarpToOpposite) {
        (BoundaryBehaviour == WarpToRandom ? warpToRandom : warpToOpposite)(Boundaries, *this);
        // Turned at once, as easing would leave the bird flying outwards from its new place. A
        // warp starts no pause and keeps the orders.
        node()->setRotation(targRot);
        return true;
    }
    if (BoundaryBehaviour == Disappear) {
        node()->destroy();
    } else {
        targRot = getRotationToCenter(position);
        targSpeed = Params->Speed * turnBackShare;
    }
    // The pause gives the bird time to fly back in before the radius is tested again, which would
    // otherwise draw a new heading at each check.
    timeToNotThink = pauseAfterBoundary;
    Orders = OrdersAfterBoundary;
    return false;
}

} // namespace tidelark
