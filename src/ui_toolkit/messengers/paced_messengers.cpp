/*
 * Paces events with tweens: one messenger plans its own next step again and again, the other drops
 * calls while a timer runs. Each keeps a single tween handle, and killing it stops the loop or
 * reopens the gate.
 */
#include "ui_toolkit/messengers/paced_messengers.h"

#include "engine/describe/describe.h"
#include "engine/math/random.h"

namespace tidelark {

DESCRIBE_ENUM(LoopedEventMessenger::Modes, infinite, fixedLoopCount);

DESCRIBE(LoopedEventMessenger, Component) {
    FIELDS(events, mode, loops, startDelay, minLoopDuration, maxLoopDuration, loopProbability);
    METHODS(On, Off);
}

DESCRIBE(RateLimitedEventMessenger, Component) {
    FIELDS(eventMessage, rateLimitSeconds);
    METHOD(SendMessages);
}

void LoopedEventMessenger::On() {
    // Ends a loop that is already running, so a second call restarts it instead of running two
    // side by side.
    Off();
    loopCount = loops;
    _wait = delayedCall(this, startDelay, &LoopedEventMessenger::LoopIteration);
}

void LoopedEventMessenger::LoopIteration() {
    // With loops at 2, two iterations pass and the third ends the loop without planning another.
    // An iteration counts even when chance withholds its event.
    if (mode == Modes::fixedLoopCount && loopCount-- <= 0) return;
    // Planned before the event, so that a listener can switch the loop off.
    _wait = delayedCall(this, randomRange(minLoopDuration, maxLoopDuration), &LoopedEventMessenger::LoopIteration);
    if (randomRange(0.0f, 100.0f) <= loopProbability) events();
}

void RateLimitedEventMessenger::SendMessages() {
    if (_window.isActive()) return;
    // Started before the event, so a listener that calls back finds the window already set.
    _window = timer(this, rateLimitSeconds);
    eventMessage();
}

} // namespace tidelark
