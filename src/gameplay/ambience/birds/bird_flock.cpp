/*
 * Flies the node as a whole and gives each of its children a motion of its own. An update may pick
 * a new course, then moves the node and its three trailing points, places the birds with the help
 * of those trails, and handles the boundaries last. The children's local positions at creation are
 * the formation to which the later offsets are added.
 */
#include "gameplay/ambience/birds/bird_flock.h"

#include "engine/describe/describe.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/runtime/frame_time.h"
#include "engine/scene/node.h"

namespace tidelark {

DESCRIBE(BirdFlock, BirdFlightBase) {
    FIELDS(cLAG_WIDTH, cLAG_SPRING_K, cLAG_INTENSITY);
}

void BirdFlock::onCreate() {
    if (node()->childCount() == 0) node()->destroy();
    takeOff();
    resetLag();
    for (const Handle<Node>& child : node()->children()) {
        const Vector3 formation = child->localPosition();
        // A bird 22.5 units to the right with a width of 45 gets 0.5. Birds beyond the width are
        // held at 1 or -1, since the value later serves as a blend weight.
        birdInfo.push_back({child, formation, clampTo(formation.x / cLAG_WIDTH, -1, 1)});
        setupBirdMesh(child);
    }
}

Vector3 BirdFlock::anchorOf(const Trail& trail) const {
    return position + node()->right() * trail.side * cLAG_WIDTH;
}

void BirdFlock::resetLag() {
    for (Trail* trail : {&_left, &_centre, &_right}) *trail = {trail->side, anchorOf(*trail)};
}

void BirdFlock::onUpdate() {
    FlockBrain();
    HandleMotion();
    for (int index = 0; BirdFlockIndividual & bird : birdInfo) HandleIndividualMotion(bird, index++);
    if (handleBoundaries()) resetLag();
}

void BirdFlock::FlockBrain() {
    if (isThinking()) maybeChangeCourse(2500);
}

void BirdFlock::HandleMotion() {
    flyForward();
    for (Trail* trail : {&_left, &_centre, &_right}) {
        trail->lagPos = lerp(trail->lagPos, anchorOf(*trail), cLAG_SPRING_K * Time::deltaTime());
        trail->lagOffset = trail->lagPos - anchorOf(*trail);
    }
    node()->setPosition(position);
    turnTowardsTarget(3 * orOne(Params->SecondsToTurn));
}

void BirdFlock::HandleIndividualMotion(BirdFlockIndividual& bird, int index) {
    // At a frequency of 1 a bird's turn comes every 23 frames, and the index spreads the turns
    // over different frames. The lower limit of 1 keeps the remainder below from dividing by zero
    // at high frequencies.
    const int period = std::max(truncateToInt(23 / orOne(Params->FrequencyOfRandomness)), 1);
    if ((Time::frameCount() + index) % period == 0 && randomRange(0, 1000) < 700)
        bird.TargDisplacement = nextWobble(bird.TargDisplacement);
    bird.Displacement =
        lerp(bird.Displacement, bird.TargDisplacement * Params->RandomDisplacement * 0.6f, Time::deltaTime() * 0.125f);

    const float phase = float(index) * 1.1345f;
    const Vector3 bob =
        worldUp * std::sin(phase + Time::time() * 3) + node()->forward() * std::sin(phase + Time::time() * 1.5f);
    const Vector3 wobble = node()->up() * bird.Displacement.y + node()->right() * bird.Displacement.x;
    // Built anew from the formation each frame, so that the world-space shift added below does not
    // pile up.
    bird.transform->setLocalPosition(bird.Formation + bob * Params->RiseAndFallDist + wobble);

    // A bird at 0 is given the right trail, but with no weight, so it follows the centre alone.
    const Trail& wing = bird.LagLR < 0 ? _left : _right;
    bird.transform->translate(lerp(_centre.lagOffset, wing.lagOffset, std::abs(bird.LagLR)) * cLAG_INTENSITY,
                              Space::World);
}

} // namespace tidelark
