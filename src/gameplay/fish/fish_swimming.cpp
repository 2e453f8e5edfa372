// How the fish moves from frame to frame.
#include "engine/math/random.h"
#include "engine/runtime/frame_time.h"
#include "gameplay/fish/fish_behaviour.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/gameplay_info_provider.h"
#include "gameplay/water_plane.h"

namespace tidelark {

namespace {

constexpr float curiousSpeedShare = 0.6f;
constexpr float biteDistance = 0.1f;
/// How far to the side of the line's water point the fish aims.
constexpr float sideRun = 2;
/// Per second.
constexpr float depthChangeRate = 2;
constexpr float duelGlideSeconds = 1;

} // namespace

// A course lasts as long as _fishDirection is set. Swimming clears it once the lure is reached or
// the time is up, and the next frame then chooses a new one, so a frame either moves the fish or
// picks its course.
void FishBehaviour::onUpdate() {
    if (_fishState == FishState::caught || !_fishingGameplayInfo || !FishingGameManager::instance()) return;
    if (_fishState == FishState::givingup) return glideIn();
    if (_fishState == FishState::fighting && glideInForDuelEnd()) return;
    if (_fishDirection) swim();
    else if (_fishState != FishState::default_state) chooseCourse();
}

void FishBehaviour::glideIn() {
    const Vector3 bank = _fishingGameplayInfo->GetFishOutOfWaterPosition();
    // Eases from the last swimming position to the bank by the share of time used: with a
    // giveUpStateTime of 2 and 0.5 left, the fish is 0.75 of the way there.
    node()->setLocalPosition(lerp(_lastMovePosition, bank, 1 - _giveUpTimeLeft / giveUpStateTime));
    _giveUpTimeLeft -= Time::deltaTime();
    if (_giveUpTimeLeft < 0) leaveWater();
}

/// A duel has no time for giving up, so there the fish spends the fight's last second coming in.
bool FishBehaviour::glideInForDuelEnd() {
    if (!FishingGameManager::instance()->isInDuelMode()) return false;
    const float timeLeft = catchTimeLeft();
    // Until the last second this keeps recording where the fish is and how much time is left, so
    // the glide starts from its latest position without a jump. If the last record was 1.02
    // seconds, the fish is halfway at 0.51. A total of zero or less is recorded anew instead of
    // being divided by.
    if (timeLeft > duelGlideSeconds || _lastCatchTimeTotal <= 0) {
        _lastMovePosition = node()->position();
        _lastCatchTimeTotal = timeLeft;
        return false;
    }
    const Vector3 bank = _fishingGameplayInfo->GetFishOutOfWaterPosition();
    node()->setLocalPosition(lerp(_lastMovePosition, bank, 1 - timeLeft / _lastCatchTimeTotal));
    return true;
}

void FishBehaviour::swim() {
    bool crossedLeft = false;
    // Turns back only a fish that is still aiming for the side it has crossed. NewFishDirection
    // flips _swimLeft, so the following frames do not turn it again while it is on its way back.
    // The bounds check has to come first, since it fills in crossedLeft.
    if (_fishState == FishState::fighting && !IsFishInSafeBounds(crossedLeft) && crossedLeft == _swimLeft) {
        NewFishDirection();
        _pointExpirationTime = Time::time() + currMaxTimeToChangeDirection;
    }
    MoveInDirection(*_fishDirection);

    if (_fishState == FishState::curious) {
        TurnTowardsPoint(_fishTargetPoint);
        // A slow frame can carry the fish past the lure.
        const Vector3 toLure = _fishTargetPoint - node()->position();
        // Arriving, or having the lure behind it, clears the course, and chooseCourse then turns
        // curiosity into a bite on the next frame.
        if (glm::length(toLure) < biteDistance || glm::dot(toLure, *_fishDirection) < 0) _fishDirection.reset();
    } else if (Time::time() > _pointExpirationTime) {
        _fishDirection.reset();
    } else {
        // Faces the step really taken, which the radius and the depth may have bent away from the
        // course.
        TurnTowardsDirection(_currentFishVelocity);
    }
}

void FishBehaviour::chooseCourse() {
    if (_fishState == FishState::curious) SetFishState(FishState::biting);
    // Out of the water no course is set, so the fish stays where it is and this runs again on the
    // next frame.
    if (_fishState != FishState::fighting_out_of_water) NewFishDirection();
    _pointExpirationTime = Time::time() + randomRange(currMinTimeToChangeDirection, currMaxTimeToChangeDirection);
}

void FishBehaviour::NewFishDirection() {
    const Vector3 waterPoint = FishingGameManager::instance()->lineWaterPosition;
    // Sideways as seen from the fisherman. With the fisherman at the origin and the water point at
    // (0, 0, 10) this is (-1, 0, 0), so the targets alternate between x = -2 and x = 2. The two
    // points must not lie straight above each other, or there is no sideways direction.
    const Vector3 left = normalized(glm::cross(waterPoint - _fishingGameplayInfo->GetFishermanPosition(), worldUp));
    _swimLeft = !_swimLeft;
    _fishTargetPoint = waterPoint + left * (_swimLeft ? sideRun : -sideRun);
    _fishDirection = normalized(_fishTargetPoint - node()->position());
}

void FishBehaviour::MoveInDirection(Vector3 dir) {
    using enum FishState;
    const float speed = _fishState == fighting  ? currFightSpeed
                        : _fishState == curious ? currWanderSpeed * curiousSpeedShare
                                                : currWanderSpeed;
    Vector3 next = node()->position() + dir * speed * Time::deltaTime();
    if (_fishState == wandering) next.y = initialFishDepth;
    if (_fishState == fighting) {
        const auto game = FishingGameManager::instance();
        const Vector3 bank = _fishingGameplayInfo->GetFishOutOfWaterPosition();
        // Keeps the fish within the radius around the bank, so it is drawn in as the radius
        // shrinks.
        next = bank + clampLength(next - bank, game->fishMovementRadius);
        // The goal depth scales with health, so a tiring fish rises: an initial depth of -2
        // becomes -1 at half health. At 60 frames a second each frame closes about a thirtieth of
        // the gap.
        next.y = lerp(next.y, initialFishDepth * game->fishHealth, depthChangeRate * Time::deltaTime());
    }
    if (_fishState == wandering || _fishState == curious || _fishState == fighting) {
        _currentFishVelocity = next - _currentFishPosition;
        _currentFishPosition = next;
    }
    // This step is still taken as it is; only the course changes. The target now lies below the
    // fish, so the next step leads down again.
    if (next.y > maxUnderwaterPositionY && dir.y > 0) {
        _fishTargetPoint.y = maxUnderwaterPositionY;
        _fishDirection = normalized(_fishTargetPoint - next);
    }
    node()->setLocalPosition(next);
}

// Needs a course, since it reads _fishDirection. Where it returns true before measuring the angle,
// crossedLeft is left untouched, so the caller must initialize it.
bool FishBehaviour::IsFishInSafeBounds(bool& crossedLeft) const {
    const Vector3 offset = node()->position() - _initialCastPosition;
    if (glm::length(offset) > maxSafeBoundsCheckDistance) return true;
    const float angle = signedAngle(_initialCastDirection, offset, worldUp);
    crossedLeft = angle < -maxAngleToSideClose;
    if (!crossedLeft && angle < maxAngleToSideClose) return true;

    const Vector3 left = glm::cross(_fishingGameplayInfo->GetFishermanForward(), worldUp);
    const float heading = glm::dot(*_fishDirection, left);
    // Outside the angle, a fish that is already heading back to the middle still counts as inside.
    return glm::dot(offset, left) > 0 ? heading < 0 : heading > 0;
}

void FishBehaviour::TurnTowardsDirection(Vector3 dir) const {
    node()->setRotation(rotateTowards(node()->rotation(), lookRotation(dir), currTurnRate * Time::deltaTime()));
}

void FishBehaviour::TurnTowardsPoint(Vector3 point) const {
    TurnTowardsDirection(normalized(point - node()->position()));
}

} // namespace tidelark
