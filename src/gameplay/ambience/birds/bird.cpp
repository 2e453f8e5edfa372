/*
 * Flies one bird by first deciding on targets and then moving towards them. Without a flock the
 * bird updates itself each frame; with one, `onUpdate` does nothing and `syncUpdate` drives the
 * same steps. Circling birds are placed directly from an angle, while the others steer by the
 * target speed and rotation of the base class.
 */
#include "gameplay/ambience/birds/bird.h"

#include "engine/describe/describe.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/runtime/frame_time.h"
#include "engine/scene/node.h"
#include "gameplay/ambience/birds/bird_flock.h"

namespace tidelark {

DESCRIBE(Bird, BirdFlightBase) {}

void Bird::setPartOfFlock(const Handle<BirdFlock>& newFlock) {
    flock = newFlock;
    Orders = BirdOrders::FollowFlock;
}

void Bird::onStart() {
    takeOff();
    setupBirdMesh(node());
    if (Orders == BirdOrders::Circle) circleAngle = randomRange(0.f, 360.f);
}

void Bird::onUpdate() {
    if (!flock) updateBirdFlight();
}

void Bird::updateBirdFlight() {
    doBirdNavigation();
    if (Orders == BirdOrders::Circle) handleCircularMotion();
    else handleMotion();
    if (Time::frameCount() % 11 == 0 && Orders != BirdOrders::FollowFlock) handleBoundaries();
}

void Bird::doBirdNavigation() {
    if (isThinking()) followOrders();
    // A third of the frames times a chance of 0.3 gives a new wobble about every tenth frame.
    if (isOwnFrame(3) && randomRange(0, 1000) < 300) targDisplacement = nextWobble(targDisplacement);
}

void Bird::followOrders() {
    if (Orders == BirdOrders::Circle) {
        // Speed over circumference, in degrees: a speed of 6.283 at radius 10 gives 36 degrees a
        // second.
        const float degreesASecond = Params->Speed * 360 / (orOne(Circle.Radius) * 6.283f);
        circleAngle += (Circle.FlyClockwise ? -degreesASecond : degreesASecond) * Time::deltaTime();
    } else if (Orders != BirdOrders::FollowFlock) {
        maybeChangeCourse(1000);
    } else if (flock && isOwnFrame(10)) {
        targSpeed = flock->targSpeed;
        targRot = flock->targRot;
    }
}

void Bird::handleMotion() {
    flyForward();
    displacement = lerp(displacement, targDisplacement * Params->RandomDisplacement, Time::deltaTime() * 0.125f);
    const Vector2 wobble = displacement * (Orders == BirdOrders::FollowFlock ? 0.333f : 1);
    // The wobble goes to the node alone. Added to `position`, it would pile up from frame to
    // frame.
    node()->setPosition(position + node()->up() * wobble.y + node()->right() * wobble.x);
    turnTowardsTarget(orOne(Params->SecondsToTurn));
}

void Bird::handleCircularMotion() {
    // The random number shifts the phase, so birds on the same circle need not swell together. A
    // radius of 10 with a fluctuation of 0.2 runs between 8 and 12.
    const float swell = std::sin(Time::time() * 0.551f + float(myRandomNumber) * 1.4389f);
    const float radius = Circle.Radius * (1 + std::max(Circle.FluctuateRadius, 0.f) * swell);
    position = Circle.Center->position() + fromEuler(0, circleAngle, 0) * worldForward * radius;
    node()->setPosition(position + worldUp * std::sin(Time::time() * 0.423f) * 1.2f);

    // Wider circles bank less: 30 degrees up to a radius of 30, 15 degrees at 60. A clockwise
    // bird's angle falls, so its heading is the angle less 90.
    const float bank = 30 / std::max(radius / 30, 1.f), side = Circle.FlyClockwise ? 1 : -1;
    node()->setEulerAngles({0, circleAngle - 90 * side, bank * side});
}

} // namespace tidelark
