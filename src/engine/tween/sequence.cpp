/*
 * Puts tweens on a shared timeline that is itself a tween state. `place` hands a tween to
 * `SequenceState::add`, which marks it nested and sorts it in; from then on `show` turns the
 * sequence's own time into a position, and `showPosition` moves the members to it.
 * `lastAppendedAt` links `append` with the `join` calls after it.
 */
#include "engine/tween/sequence.h"

#include <ranges>

namespace tidelark {

class SequenceState final : public TweenState {
public:
    explicit SequenceState(const Owner& owner) : TweenState(owner, 0) {}

    void add(double start, Ref<TweenState> tween) {
        // An endless member must leave the sequence a length that can be computed with.
        constexpr double longest = 1e12;
        // Being nested takes the tween out of the frame step's list, and lets it be played again
        // after its end.
        tween->nested = true;
        duration = std::max(duration, std::min(start + tween->length(), longest));
        const double firstMove = start + tween->delay;
        // The delay counts here, so it must be set by now. Members that start to move at the same
        // time keep the order in which they were added.
        const auto later = std::ranges::upper_bound(
            _members, firstMove, {}, [](const Member& member) { return member.start + member.tween->delay; });
        _members.insert(later, {start, std::move(tween)});
    }

    void shift(double seconds) {
        for (Member& member : _members) member.start += seconds;
        // Moving this too keeps a later `join` in line with the tween appended last.
        lastAppendedAt += seconds;
        duration += seconds;
    }

    double lastAppendedAt = 0;

private:
    struct Member {
        double start;
        Ref<TweenState> tween;
    };

    void show(Moment moment, Notify notify) override {
        if (moment.pass != _shownPass) {
            // The old pass is first played to its end, so that no member is left short of it. With
            // a duration of 2, a step from 1.9 to 2.1 shows 2, rewinds, then shows 0.1.
            if (moment.pass > _shownPass) showPosition(positionOf({duration, _shownPass}), notify);
            if (loopType != LoopType::Yoyo) showStart();
            // Must come after `showStart`, which resets the pass to 0.
            _shownPass = moment.pass;
        }
        showPosition(positionOf(moment), notify);
    }

    void showStart() override {
        // Going backwards leaves the start value of the earliest member standing where several
        // change the same value.
        for (const Member& member : std::views::reverse(_members)) {
            if (!member.tween->ended()) member.tween->rewind();
        }
        _position = 0;
        _shownPass = 0;
    }

    double positionOf(Moment moment) const {
        return runsBackwards(moment.pass) ? duration - moment.seconds : moment.seconds;
    }

    /// Members move in the order of travel, so that of two on one value the one met last decides.
    void showPosition(double position, Notify notify) {
        const bool backwards = position < std::exchange(_position, position);
        // A callback may end the sequence, move it elsewhere or add members, so all three are
        // checked again before each member.
        for (std::size_t i = 0; i < _members.size() && !ended() && _position == position; ++i) {
            const Member& member = _members[backwards ? _members.size() - 1 - i : i];
            if (!member.tween->ended())
                member.tween->moveTo(position - member.start, backwards ? Notify::Nobody : notify);
        }
    }

    /// In the order in which they start to move.
    std::vector<Member> _members;
    double _position = 0;
    std::int64_t _shownPass = 0;
};

Sequence::Sequence(const Owner& owner) : Tween(makeRef<SequenceState>(owner)) {}

SequenceState* Sequence::timeline() const {
    // The constructor with an owner makes a SequenceState, and a null state stays null.
    return static_cast<SequenceState*>(state());
}

Sequence Sequence::place(double atSeconds, const Tween& tween) const {
    // A tween given to an empty or ended sequence is killed, as it would otherwise play on by
    // itself.
    if (!timeline()) tween.kill();
    else if (tween.state()) timeline()->add(atSeconds, tween._state.retain());
    return *this;
}

Sequence Sequence::append(const Tween& tween) const {
    // The current end becomes the place for this tween and for the joins that follow.
    if (auto* sequence = timeline()) sequence->lastAppendedAt = sequence->duration;
    return join(tween);
}

Sequence Sequence::join(const Tween& tween) const {
    return place(timeline() ? timeline()->lastAppendedAt : 0, tween);
}

Sequence Sequence::insert(float atSeconds, const Tween& tween) const {
    return place(std::max(atSeconds, 0.0f), tween);
}

Sequence Sequence::appendInterval(float seconds) const {
    // A timer moves nothing but lengthens the timeline: 0.5 seconds on a sequence of 1.5 makes it
    // 2. A `join` after it lands at 1.5, where the interval begins.
    return append(timer(noOwner, seconds));
}

Sequence Sequence::prependInterval(float seconds) const {
    if (auto* sequence = timeline()) sequence->shift(std::max(seconds, 0.0f));
    return *this;
}

} // namespace tidelark
