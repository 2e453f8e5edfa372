#include "gameplay/fish/fish_surfacing.h"

#include "engine/animation/animator.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/math/random.h"
#include "engine/runtime/frame_time.h"
#include "gameplay/data/client_assets.h"
#include "gameplay/fish/fish_model_helper.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/gameplay_info_provider.h"
#include "gameplay/line/fishing_line.h"
#include "gameplay/water_plane.h"

namespace tidelark {

DESCRIBE(FishSurfacing, Component) {
    FIELDS(standIn, line, splashPoint, scales, minLeapWait, maxLeapWait, leapSeconds, leapHeight, onSplash);
}

namespace {

constexpr float firstLeapWait = 0.4f;
constexpr float turnDegreesPerSecond = 420;
/// Nose up on the way out, and as far down on the way back in.
constexpr float leapPitch = 60;
/// In units of the model: only its back and fin show.
constexpr float swimmingDepth = 0.012f;

Vector3 surfaceAboveFish() {
    return flattened(FishingGameManager::instance()->fishingGameplayInfo->GetLurePosition());
}

} // namespace

void FishSurfacing::onStart() {
    standIn->hide();
    if (const auto game = FishingGameManager::instance())
        game->OnFishStateChange.connect(this, &FishSurfacing::handleFishStateChanged);
}

void FishSurfacing::handleFishStateChanged(FishBehaviour::FishState state) {
    using enum FishBehaviour::FishState;
    if (state == fighting) return surface();
    // One that gives up in mid-air still comes down.
    if (state == givingup) return;
    _leaping.stop();
    standIn->hide();
}

void FishSurfacing::surface() {
    const auto& size = FishingGameManager::instance()->fishSize;
    standIn->setLocalScale(Vector3(scales.at(size ? std::size_t(size->size) : 0)));
    standIn->show();
    standIn->getComponentInChildren<Animator>()->setBool(FishModelHelper::SWIMMING_PARAMETER, true);
    // Set before the splash, which uses it, and before the next update, which would otherwise take
    // the jump from the last fight's point for movement and turn the fish.
    _waterPoint = surfaceAboveFish();
    // A leap that was stopped in mid-air leaves its last height and pitch behind.
    _height = _pitch = 0;
    splash();
    _leaping = keepLeaping();
}

Routine FishSurfacing::keepLeaping() {
    co_await delay(firstLeapWait);
    // The state is read only between leaps, so a leap that has begun runs to its end.
    while (FishingGameManager::instance()->fishState == FishBehaviour::FishState::fighting) {
        co_await leap();
        co_await delay(randomRange(minLeapWait, maxLeapWait));
    }
}

Routine FishSurfacing::leap() {
    const float peak = leapHeight * lerp(0.5f, 1, FishingGameManager::instance()->fishHealth);
    splash();
    for (float phase = 0; phase < 1; phase += Time::deltaTime() / leapSeconds) {
        // A parabola that is 0 at both ends and reaches the peak at phase 0.5, where 4 * 0.5 * 0.5
        // is 1. With leapHeight 1 and half health the peak is 0.75.
        _height = peak * 4 * phase * (1 - phase);
        _pitch = -leapPitch * std::sin(phase * 2 * pi);
        co_await nextFrame();
    }
    _height = _pitch = 0;
    splash();
}

void FishSurfacing::splash() const {
    splashPoint->setPosition(_waterPoint);
    onSplash();
}

void FishSurfacing::onUpdate() {
    if (!standIn->activeSelf() || !FishingGameManager::instance()) return;
    const Vector3 moved = surfaceAboveFish() - std::exchange(_waterPoint, surfaceAboveFish());
    // A fish that has not moved has no course and keeps its heading. At this rate a half turn
    // takes about 0.43 seconds.
    if (const Vector3 course = normalized(moved); course != Vector3(0))
        _heading = flattened(rotateTowards(_heading, course, turnDegreesPerSecond * Time::deltaTime()));

    standIn->setRotation(lookRotation(_heading) * fromEuler(_pitch, 0, 0));
    // The depth grows with the model: at scale 2 it rides 0.024 below the water point.
    standIn->setPosition(_waterPoint + worldUp * (_height - swimmingDepth * standIn->localScale().y));
    line->SetLineEndPoint(standIn->position());
}

} // namespace tidelark
