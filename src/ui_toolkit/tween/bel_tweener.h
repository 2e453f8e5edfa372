// The base of the tween components. Each animates one property between an off look and an on look; a BelTweenManager
// plays several together. A subclass calls the base's TweenOn or TweenOff, and hands its tween to playOn or playOff.
#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tidelark {

struct BelTweenerEvents {
    Event<> OnONTweenPlay, OnOFFTweenPlay;
    Event<> OnONTweenComplete, OnOFFTweenComplete;
    Event<> OnTweenPaused, OnTweenResume, OnTweenRestart;
};

/// What the ON and the OFF parameters of every tween component have.
struct TweenTiming {
    explicit TweenTiming(float duration = 0.5f, Ease easeMethod = Ease::InQuint)
        : duration(duration), easeMethod(easeMethod) {}

    float startDelay = 0;
    float duration;
    Ease easeMethod;
    /// Counts only with Ease::Custom.
    Curve easeCurve = Curve::linear(0, 0, 1, 1);

    /// Gives the tween this delay and ease.
    Tween applyTo(const Tween& tween) const { return tween.delay(startDelay).ease(easeMethod, easeCurve); }
};

struct OnTweenTiming : TweenTiming {
    explicit OnTweenTiming(float duration = 1, Ease easeMethod = Ease::OutQuint) : TweenTiming(duration, easeMethod) {}

    /// Jump to the off look first.
    bool useStartValues = true;
};

class BelTweener : public Component {
public:
    /// Play the OFF tween as soon as the ON tween has completed.
    bool autoOff = false;
    /// Of the ON tween. -1 never completes.
    int loops = 0;
    LoopType loopType = LoopType::Restart;
    BelTweenerEvents events;

    /// Each of these four first kills the running tween, without completing it.
    virtual void TweenOn();
    virtual void TweenOff();
    virtual void SetOn() { KillTweens(); }
    virtual void SetOff() { KillTweens(); }

    virtual void Pause();
    virtual void Resume();
    virtual void Restart();
    virtual void Rewind() { tween.rewind(); }

    virtual void KillTweens() { tween.kill(); }
    void Cleanup() { KillTweens(); }
    /// Finds the target when none is set.
    virtual void CheckReferences() {}
    virtual void DoONComplete();
    virtual void DoOFFComplete() { events.OnOFFTweenComplete(); }

    void onCreate() override { CheckReferences(); }
    void onDisable() override { KillTweens(); }
    void onDestroy() override { KillTweens(); }

protected:
    /// These keep the tween, and give it its delay, ease, loops and completion.
    void playOn(const Tween& started, const TweenTiming& timing);
    void playOff(const Tween& started, const TweenTiming& timing);

    Tween tween;
};

} // namespace tidelark
