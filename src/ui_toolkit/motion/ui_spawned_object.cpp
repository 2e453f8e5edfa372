/*
 * An origin launches a batch of copies at intervals, flies each to the destination and reports
 * when the last has landed. OnSpawnClones() queues the launches, spawnClone() makes a copy, fly()
 * starts its tweens, and the end of the position tween calls land(). activeClones links these
 * steps: it rises by the whole batch up front and falls by one per landing, and zero starts the
 * closing delay. Tweens are kept in one list and launches in the dispatcher, so onDisable() has to
 * clear both.
 */
#include "ui_toolkit/motion/ui_spawned_object.h"

#include "engine/describe/describe.h"
#include "engine/math/random.h"
#include "engine/templates/instantiate.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas_group.h"
#include "ui_toolkit/delays/delayed_action_dispatcher.h"

namespace tidelark {

DESCRIBE(UISpawnedObjectDestination, Component) {
    FIELD(hitEvents);
    METHOD(TargetHit);
}

DESCRIBE(UISpawnedObjectOrigin, Component) {
    FIELDS(Clones, cloneTemplate, cloneDestination, cloneContainer, spawnInterval, motionDuration, spawnCompleteDelay,
           tweenSize, tweenAlpha);
    FIELDS(wiggle, wiggleStrength, wigglesPerSecond, startPositionSpread, endPositionSpread, randomizeStartRotation,
           motionCurve, alphaCurve);
    FIELDS(spawnStartEvents, spawnEvents, deathEvents, spawnCompleteEvents);
    METHOD(setDestination);
    // Wrapped because a pointer to the method would not carry its default argument.
    METHOD_AS("OnSpawnClones", [](UISpawnedObjectOrigin& origin) { origin.OnSpawnClones(); });
}

void UISpawnedObjectOrigin::OnSpawnClones(const Action<Handle<RectTransform>>& postSpawnAction) {
    // An empty batch has no landing to finish it, so completion is queued directly.
    if (Clones <= 0) return completeLater();
    // Counted before any copy leaves, so an early landing cannot reach zero while others wait.
    // Batches that overlap add up and complete once, together.
    activeClones += Clones;
    for (int index = 0; index < Clones; ++index) {
        // Runs later, so it holds its own copies of the index and the action. The action gets a
        // copy whose flight has already begun, and spawnStartEvents follows the first copy's
        // spawnEvents.
        const auto spawn = [this, index, postSpawnAction] {
            postSpawnAction(spawnClone());
            if (index == 0) spawnStartEvents();
        };
        // Three copies at 0.1 leave at 0, 0.1 and 0.2 seconds; with a motionDuration of 0.5 the
        // last lands at about 0.7.
        DelayedActionDispatcher::start(this, spawn, float(index) * spawnInterval);
    }
}

Handle<RectTransform> UISpawnedObjectOrigin::spawnClone() {
    const auto clone = instantiate(cloneTemplate, cloneTemplate->node()->parent());
    clone->node()->show();
    clone->node()->setPosition(node()->position());
    Quaternion rotation = cloneTemplate->node()->rotation();
    // This is a quaternion component, not an angle. A randomizeStartRotation of 10 changes it by
    // up to 0.1, about 11 degrees for an upright template.
    rotation.z += randomRange(-randomizeStartRotation, randomizeStartRotation) / 100;
    clone->node()->setRotation(rotation);
    spawnEvents();
    fly(clone);
    return clone;
}

void UISpawnedObjectOrigin::fly(const Handle<RectTransform>& clone) {
    // Drops finished tweens, so the list does not grow with every launch.
    std::erase_if(tweens, [](const Tween& tween) { return !tween.isActive(); });
    const auto flier = clone->node();
    if (const auto group = clone->getComponent<CanvasGroup>(); group && tweenAlpha)
        tweens.push_back(tweenField(group, group->alpha, 0.0f, motionDuration).ease(alphaCurve));
    if (tweenSize) {
        const Vector2 targetSize = cloneDestination->getComponent<RectTransform>()->sizeDelta();
        tweens.push_back(tweenValue(clone, clone->sizeDelta(), targetSize, motionDuration, &RectTransform::setSizeDelta)
                             .ease(motionCurve));
    }
    if (wiggle) {
        tweens.push_back(shakeRotation(flier, {0, 0, wiggleStrength}, motionDuration, {wigglesPerSecond, 100, false}));
        tweens.push_back(shakePosition(flier, Vector3(100, 100, 0) * startPositionSpread, motionDuration,
                                       {wigglesPerSecond, 100, true}));
    }
    const Vector3 scatter{randomRange(-endPositionSpread, endPositionSpread),
                          randomRange(-endPositionSpread, endPositionSpread), 0};
    // The goal is read at launch, so a destination that moves later is not followed. Only this
    // tween reports its end, which makes each copy land once. The callback holds its own handle to
    // the copy.
    tweens.push_back(tweenPosition(flier, cloneDestination->node()->position() + scatter, motionDuration)
                         .ease(motionCurve)
                         .onComplete(this, [this, clone] { land(clone); }));
}

void UISpawnedObjectOrigin::land(const Handle<RectTransform>& clone) {
    // Checked again because the destination may have been replaced or emptied during the flight.
    if (cloneDestination) cloneDestination->TargetHit();
    deathEvents();
    clone->node()->destroy();
    if (--activeClones == 0) completeLater();
}

void UISpawnedObjectOrigin::completeLater() {
    // Kept with the flights so that disabling the origin also cancels a pending completion.
    tweens.push_back(delayedCall(this, spawnCompleteDelay, [this] { spawnCompleteEvents(); }));
}

void UISpawnedObjectOrigin::onDisable() {
    // Flights that are cut off here do not land, so they raise no hit, death or completion events.
    for (const auto& tween : std::exchange(tweens, {})) tween.kill();
    DelayedActionDispatcher::cancel(this);
    activeClones = 0;
    if (cloneContainer) cloneContainer->destroy();
}

} // namespace tidelark
