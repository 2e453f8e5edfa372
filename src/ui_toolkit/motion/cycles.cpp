/*
 * Runs small visual loops, some on tweens and some by adding up frame time. ColorCycle holds one
 * tween at a time: replaceTween kills the old one and clears the cycling flag, so startAutoCycle
 * has to set that flag after the call.
 */
#include "ui_toolkit/motion/cycles.h"

#include "engine/describe/describe.h"
#include "engine/math/rotation.h"
#include "engine/render/particles/particle_system.h"
#include "engine/runtime/frame_time.h"
#include "engine/scene/node.h"
#include "engine/tween/sequence.h"

namespace tidelark {

DESCRIBE(ColorCycle, Component) {
    FIELDS(colors, cycleTarget, defaultColor, colorChangeInterval);
    METHODS(setDefaultColor, startAutoCycle, stopAutoCycle, nextColor);
}

DESCRIBE(RectSpinner, Component) {
    FIELD(rotationsPerMinute);
}
DESCRIBE(SpriteAnimator, Component) {
    FIELDS(sprites, frameSeconds, loop);
}
DESCRIBE(ParticleSystemAutoDestroy, Component) {}

void ColorCycle::onCreate() {
    if (!cycleTarget) cycleTarget = getComponent<Image>();
}

Tween ColorCycle::tweenColor(Color color) {
    return tweenTo(
        this, [this] { return cycleTarget->color(); }, [this](Color value) { cycleTarget->setColor(value); }, color,
        colorChangeInterval);
}

void ColorCycle::replaceTween(Tween tween) {
    std::exchange(_tween, std::move(tween)).kill();
    _cycling = false;
}

void ColorCycle::setDefaultColor(Color color) {
    defaultColor = color;
    // During a cycle only the stored value changes, and stopAutoCycle fades to it later.
    if (!_cycling) cycleTarget->setColor(color);
}

void ColorCycle::startAutoCycle() {
    if (_cycling || colors.empty()) return;
    const Sequence autoCycleSequence(this);
    for (const Color color : colors) autoCycleSequence.append(tweenColor(color));
    replaceTween(autoCycleSequence.loops(Tween::forever));
    // Each colour takes one interval, so with an interval of 1 and an index of 2 the cycle starts
    // at time 2, where the third colour's tween begins.
    _tween.seek(colorChangeInterval * float(currentColorIndex));
    _cycling = true;
}

void ColorCycle::nextColor() {
    // On an empty list at() throws, so the remainder below is never taken with a size of zero.
    replaceTween(tweenColor(colors.at(currentColorIndex)));
    // Holds the colour to show next: with three colours it runs 0, 1, 2, 0.
    currentColorIndex = (currentColorIndex + 1) % int(colors.size());
}

void RectSpinner::onUpdate() {
    // One turn a minute is 360 / 60 = 6 degrees a second, so the default of 10 gives 60; the minus
    // sign makes it clockwise.
    node()->rotate(worldForward, -6 * rotationsPerMinute * Time::deltaTime());
}

void SpriteAnimator::onUpdate() {
    if (sprites.empty() || frameSeconds <= 0) return;
    _elapsed += Time::deltaTime();
    const auto frame = size_t(_elapsed / frameSeconds);
    // With four sprites, frame 5 shows sprite 1 when looping and otherwise stays on sprite 3.
    getComponent<Image>()->setSprite(sprites[loop ? frame % sprites.size() : std::min(frame, sprites.size() - 1)]);
}

void ParticleSystemAutoDestroy::onUpdate() {
    if (const auto ps = getComponent<ParticleSystem>(); ps && !ps->isAlive()) node()->destroy();
}

} // namespace tidelark
