/*
 * Runs the part of a tween's life that the tween components share. A start kills the old tween and
 * announces the play, after which the subclass builds its own tween and hands it to playOn or
 * playOff. Completion comes back through DoONComplete or DoOFFComplete.
 */
#include "ui_toolkit/tween/bel_tweener.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(BelTweenerEvents) {
    FIELD_WITH_ALIAS(OnONTweenPlay, "OnTweenPlay");
    FIELDS(OnOFFTweenPlay, OnONTweenComplete, OnOFFTweenComplete, OnTweenPaused, OnTweenResume, OnTweenRestart);
}

DESCRIBE(TweenTiming) {
    FIELDS(duration, easeMethod, startDelay, easeCurve);
}

DESCRIBE(OnTweenTiming, TweenTiming) {
    FIELD(useStartValues);
}

DESCRIBE(BelTweener, Component) {
    FIELDS(autoOff, loops, loopType, events);
    METHODS(TweenOn, TweenOff, SetOn, SetOff, Pause, Resume, Restart, Rewind, KillTweens, Cleanup);
}

void BelTweener::TweenOn() {
    KillTweens();
    events.OnONTweenPlay();
}

void BelTweener::TweenOff() {
    KillTweens();
    events.OnOFFTweenPlay();
}

void BelTweener::Pause() {
    events.OnTweenPaused();
    tween.pause();
}

void BelTweener::Resume() {
    events.OnTweenResume();
    tween.play();
}

// SetOff and TweenOn are virtual, so the subclass's own off look and ON tween are used.
void BelTweener::Restart() {
    SetOff();
    TweenOn();
    events.OnTweenRestart();
}

// Listeners hear of the completion before autoOff starts the OFF tween.
void BelTweener::DoONComplete() {
    events.OnONTweenComplete();
    if (autoOff) TweenOff();
}

// The completion call is virtual too, so a subclass can override DoONComplete to ignore autoOff.
void BelTweener::playOn(const Tween& started, const TweenTiming& timing) {
    tween = timing.applyTo(started).loops(loops, loopType).onComplete(this, &BelTweener::DoONComplete);
}

// No loops are set here: `loops` belongs to the ON tween alone.
void BelTweener::playOff(const Tween& started, const TweenTiming& timing) {
    tween = timing.applyTo(started).onComplete(this, &BelTweener::DoOFFComplete);
}

} // namespace tidelark
