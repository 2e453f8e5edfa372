// Tweens and callbacks on one timeline, which is itself a tween.
//
//     _intro = Sequence(this).append(tweenScale(title, 1, 0.3f)).join(fade).appendCallback(this, &Intro::chime);
#pragma once

#include "engine/tween/tween.h"

namespace tidelark {

class SequenceState;

/// Give a tween its delay and loops before adding it, and add it in the frame that made it. From then on it runs on
/// the sequence's time.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Owner& owner);

    /// After everything added so far.
    Sequence append(const Tween& tween) const;
    /// Together with the last appended.
    Sequence join(const Tween& tween) const;
    Sequence insert(float atSeconds, const Tween& tween) const;
    Sequence appendInterval(float seconds) const;
    /// Moves everything added so far later. Unlike a delay, it is part of every pass.
    Sequence prependInterval(float seconds) const;

    template <class O, class F>
    Sequence appendCallback(const O& owner, F callback) const {
        return append(delayedCall(owner, 0, std::move(callback)));
    }
    template <class O, class F>
    Sequence insertCallback(float atSeconds, const O& owner, F callback) const {
        return insert(atSeconds, delayedCall(owner, 0, std::move(callback)));
    }

private:
    SequenceState* timeline() const;
    Sequence place(double atSeconds, const Tween& tween) const;
};

} // namespace tidelark
