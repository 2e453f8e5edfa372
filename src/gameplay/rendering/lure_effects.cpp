/*
 * Places and plays the splash and ripple particles in answer to the fishing game's events, to
 * which it listens while enabled. A bite marks the fish as in the water, and from then on onUpdate
 * keeps the ripple where the line meets the surface. A fish that escapes or leaves the water
 * clears the mark.
 */
#include "gameplay/rendering/lure_effects.h"

#include "core/tasks/auto_promise_timer.h"
#include "engine/describe/describe.h"
#include "engine/render/particles/particle_system.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/gameplay_info_provider.h"
#include "gameplay/water_plane.h"

namespace tidelark {

DESCRIBE(LureEffects, Component) {
    FIELDS(splashEffect, splashEffectSmall1, splashEffectSmall2, rippleEffect);
}

namespace {

Handle<IGameplayInfoProvider> gameplayInfo() {
    const auto game = FishingGameManager::instance();
    return game ? game->fishingGameplayInfo : nullptr;
}

// Needs a gameplay info provider, which it dereferences without a test.
Vector3 calculateLineWaterIntersection() {
    return waterCrossing(gameplayInfo()->GetRodTipPosition(), gameplayInfo()->GetEndLinePosition());
}

} // namespace

void LureEffects::onEnable() {
    if (const auto game = FishingGameManager::instance()) {
        _subscriptions.emplace_back(game->OnCastTargetHit.connect(this, &LureEffects::onCastTargetHit));
        _subscriptions.emplace_back(game->OnFishOutOfWater.connect(this, &LureEffects::onFishOutOfWater));
        _subscriptions.emplace_back(game->OnFishGotAway.connect(this, &LureEffects::endRipple));
        _subscriptions.emplace_back(game->OnFishStateChange.connect(this, &LureEffects::onFishStateChange));
    }
    // A splash stays where it was made while the lure moves on.
    for (const auto& splash : {splashEffect, splashEffectSmall1, splashEffectSmall2})
        splash->node()->setParent({}, KeepPose::World);
    // Read on the first enable only: later the rate may be the 0 written after a catch, and the
    // authored value would be lost.
    if (!rippleRate) rippleRate = rippleEffect->emission.rateOverDistance;
}

void LureEffects::onDisable() {
    // Dropping the scoped connections disconnects them, so enabling again does not handle an event
    // twice.
    _subscriptions.clear();
}

void LureEffects::onUpdate() {
    if (!isFishInWater || !gameplayInfo()) return;
    rippleEffect->node()->setPosition(calculateLineWaterIntersection() + worldUp * rippleVerticalOffset);
    // Zero means that no start is pending, so the ripple is played once for each countdown.
    if (rippleFrameDelay <= 0) return;
    --rippleFrameDelay;
    if (rippleFrameDelay == 0) rippleEffect->play();
}

void LureEffects::onCastTargetHit(Vector3 position, bool isSonar) {
    if (isSonar) return;
    splashEffect->node()->setPosition(flattened(position));
    splashEffect->node()->setUp(-worldForward);
    splashEffect->play();
}

void LureEffects::onFishStateChange(FishBehaviour::FishState state) {
    using enum FishBehaviour::FishState;
    if (state == biting) {
        isFishInWater = true;
        rippleEffect->node()->setPosition(calculateLineWaterIntersection());
        rippleEffect->emission.rateOverDistance = *rippleRate;
        // The third update from here plays the ripple, by which time it has been moved along with
        // the line.
        rippleFrameDelay = 3;
    } else if (state == givingup) {
        // The two ranges meet at half a second, so the first small splash is never due later than
        // the second.
        splashAfter(randomRange(0.f, 0.5f), splashEffectSmall1);
        splashAfter(randomRange(0.5f, 1.f), splashEffectSmall2);
    } else if (state == caught || state == default_state) {
        // Stays 0 until the next bite restores the authored rate.
        rippleEffect->emission.rateOverDistance = 0;
        rippleEffect->stop();
    }
}

void LureEffects::splashAfter(float seconds, Handle<ParticleSystem> splash) {
    AutoPromiseTimer::instance()
        ->WaitFor(seconds)
        .then(this,
              [splash] {
                  // Worked out when the timer fires, so the splash appears where the line is then,
                  // not where it was when the fish gave up.
                  splash->node()->setPosition(calculateLineWaterIntersection());
                  splash->play();
              })
        .done();
}

void LureEffects::onFishOutOfWater(Vector3 position) {
    const Handle<Node> splash = splashEffect->node();
    splash->setPosition(position);
    // Facing the rod tip comes first and the tilt second; in the other order setForward would
    // overwrite the tilt.
    splash->setForward(normalized(flattened(gameplayInfo()->GetRodTipPosition() - position)));
    splash->rotate(worldRight, -90);
    splashEffect->play();
    endRipple();
}

void LureEffects::endRipple() {
    // Also halts a countdown under way, as onUpdate now returns before it; the next bite sets it
    // to 3 again.
    isFishInWater = false;
    rippleEffect->stop();
}

} // namespace tidelark
