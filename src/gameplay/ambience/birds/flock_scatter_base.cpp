/*
 * Creates the birds at start and, once a scatter begins, moves them along a shared path with a
 * personal offset each. Setup fixes the targets before the birds, then asks SetupIndividual for
 * each bird's offsets, on which its flight rate depends. Every update of the scatter derives one
 * group point from the first bird's progress, places the flying birds around it and hands that
 * progress to syncUpdate. Birds that finish are destroyed, but their entries stay in the list.
 */
#include "gameplay/ambience/birds/flock_scatter_base.h"

#include "engine/describe/describe.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/runtime/frame_time.h"
#include "engine/templates/instantiate.h"
#include "ui_framework/cameras/camera_manager.h"

namespace tidelark {

DESCRIBE(FlockScatterBase, Component) {
    FIELDS(Params, SpeedMult, Template, NumBirds, DebugScatterAtStart, BurstDistance, VariationDistance,
           TriggerAtCameraDistance, OverrideTarget);
    METHOD(scatter);
}

namespace {

constexpr float burstEnd = 0.2f;

Vector3 inBall(float radius) {
    return Random::shared().insideUnitSphere() * radius;
}

Vector3 randomGentleClimb() {
    const Vector3 direction = normalized(inBall(1));
    return normalized(Vector3(direction.x, clampTo(direction.y, 0.1f, 0.5f), direction.z));
}

void varyFlight(FlockScatterIndividual& bird) {
    bird.FlightSegments = FlockScatterBase::cFLIGHT_SEGMENTS;
    // Only the first two ends vary, by at most 0.075: the first lands between 0.025 and 0.1575,
    // the second between 0.345 and 0.495. They thus stay in order, and the last stays 1, which the
    // search in place relies on to stop.
    for (float& end : std::span(bird.FlightSegments).first(2))
        end = clampTo(end + randomRange(-0.075f, 0.075f), 0.025f, 0.975f);
    const Vector3 first = normalized(worldUp + inBall(0.7f)), second = normalized(worldUp + inBall(0.7f));
    bird.UpAtTime = {first, second, normalized(worldUp + second * 0.2f), worldUp};
}

/// How hard a bird springs from its seat: it swells quickly and has died away by `burstEnd`.
float burstStrength(float progress) {
    // Zero at both ends: a progress of 0.05 gives t = 0.25 and a strength of about 0.95, 0.1 gives
    // 0.75, and anything from 0.2 on gives 0.
    const float t = std::min(progress / burstEnd, 1.f), rest = 1 - t;
    return 6 * rest * rest * rest * (t + 2 * t * t);
}

} // namespace

void FlockScatterBase::onStart() {
    setup();
    if (DebugScatterAtStart) scatter();
}

void FlockScatterBase::setup() {
    if (const auto cameras = CameraManager::instance())
        if (const auto camera = cameras->tryGet3DCamera()) currentCameraTransform = camera->node();
    SetupTargets();
    SetupBirds();
}

void FlockScatterBase::SetupTargets() {
    startPos = node()->position();
    const Vector3 direction = OverrideTarget ? normalized(OverrideTarget->position() - startPos) : randomGentleClimb();
    initialTarget = startPos + direction * cFLY_TO_DIST;
    // The random push is scaled back to the same distance, so the path bends while both targets
    // stay 600 units from the start.
    endTarget = startPos + normalized(direction * cFLY_TO_DIST + inBall(45)) * cFLY_TO_DIST;
}

void FlockScatterBase::SetupBirds() {
    birds.assign(std::max(NumBirds, 0), {});
    for (FlockScatterIndividual& bird : birds) {
        bird.Object = instantiate(Template);
        bird.Object->setParent(node(), KeepPose::World);
        varyFlight(bird);
        SetupIndividual(bird);

        // The offsets lengthen the path, so they must be filled in by now. The rate is a share of
        // the flight per second: with no offsets, a speed of 13 and a multiplier of 2.75, it is
        // 35.75 / 600, about 0.06, or some 17 seconds before the random factor.
        float pathLength = cFLY_TO_DIST;
        for (size_t k = 1; k < bird.OffsetAtTime.size(); ++k)
            pathLength += glm::distance(bird.OffsetAtTime[k], bird.OffsetAtTime[k - 1]);
        bird.MoveRate = randomRange(0.7f, 1.3f) * Params->Speed * SpeedMult / pathLength;
        bird.Delay = randomRange(0.f, 0.35f);
    }
}

bool FlockScatterBase::isCameraClose() const {
    // Without a camera this stays false, and only a call to scatter from elsewhere sets the birds
    // off.
    return currentCameraTransform && lengthSquared(currentCameraTransform->position() - node()->position()) <
                                         TriggerAtCameraDistance * TriggerAtCameraDistance;
}

void FlockScatterBase::onUpdate() {
    if (!hasStartedScatter && Time::frameCount() % 10 == 2 && isCameraClose()) scatter();
    if (!hasStartedScatter || birds.empty()) return;

    // Once the first bird has gone its progress counts as 1, so slower birds finish around the end
    // target.
    const float progress = birds.front().Object ? birds.front().PercentComplete : 1;
    const Vector3 groupPoint = groupPointAt(progress);
    for (FlockScatterIndividual& bird : birds)
        if (bird.Object) advance(bird, groupPoint);
    syncUpdate(progress);
}

Vector3 FlockScatterBase::groupPointAt(float progress) const {
    const Vector3 point = lerp(initialTarget, endTarget, progress);
    const Vector3 side = normalized(glm::cross(point - startPos, worldUp));
    const Vector3 wobble =
        worldUp * 2.f * std::sin(Time::time() * 4.2839f) + side * 4.f * std::sin(Time::time() * 7.238329f);
    // The wobble is full until a progress of 0.2, half at 0.45 and gone from 0.7 on.
    return point + wobble * clamp01(1 - 2 * (progress - 0.2f));
}

void FlockScatterBase::advance(FlockScatterIndividual& bird, Vector3 groupPoint) const {
    if (bird.Delay > 0) {
        bird.Delay -= Time::deltaTime();
        return;
    }
    bird.PercentComplete += bird.MoveRate * Time::deltaTime();
    if (bird.PercentComplete < 1) place(bird, groupPoint);
    else std::exchange(bird.Object, {})->destroy();
}

void FlockScatterBase::place(const FlockScatterIndividual& bird, Vector3 groupPoint) const {
    const float progress = bird.PercentComplete;
    // The progress must be below 1, or the search would run past the last end. With the unvaried
    // ends, 0.2 falls in segment 1, about 0.35 of the way through it.
    size_t k = 0;
    while (progress >= bird.FlightSegments[k]) ++k;
    const float segmentStart = k > 0 ? bird.FlightSegments[k - 1] : 0;
    const float inSegment = (progress - segmentStart) / std::max(0.01f, bird.FlightSegments[k] - segmentStart);

    const Vector3 burst = normalized(bird.OffsetAtTime[0]) * burstStrength(progress);
    const Vector3 position = lerp(startPos, groupPoint, inverseLerp(cSTART_FLIGHT_AT, 1, progress)) +
                             lerp(bird.OffsetAtTime[k], bird.OffsetAtTime[k + 1], inSegment) + burst * BurstDistance;
    const Vector3 lookTarget = bird.UpAtTime[k + 1] + lerp(startPos, groupPoint, cFLIGHT_SEGMENTS[k]);
    bird.Object->setPosition(position);
    bird.Object->setRotation(lookRotation(normalized(lookTarget - position) + (BurstDistance != 0 ? burst : Vector3()),
                                          lerp(bird.UpAtTime[k], bird.UpAtTime[k + 1], inSegment)));
}

} // namespace tidelark
