/*
 * Prepares a loaded clip for playback and converts between seconds and passes. Loading merges in
 * the borrowed clip, orders the events and settles the length that both conversions use.
 */
#include "engine/animation/animation_clip.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(Interpolation, Linear, Step, Smooth);

DESCRIBE(ClipTrack) {
    FIELDS(node, property, interpolation, ease, times, values);
}

DESCRIBE(ClipEvent) {
    FIELDS(time, call, number, text);
}

DESCRIBE(AnimationClip, Asset) {
    FIELDS(length, loop, tracks, events, source);
    AFTER_READ(finishLoading);
}

void AnimationClip::finishLoading() {
    // Taking the source out also clears it, so a second call does not add its tracks again.
    if (const auto borrowed = std::exchange(source, nullptr)) {
        tracks.insert(tracks.begin(), borrowed->tracks.begin(), borrowed->tracks.end());
        events.insert(events.begin(), borrowed->events.begin(), borrowed->events.end());
    }
    // A stable sort keeps events of equal time in their order, borrowed ones first.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    float lastTime = events.empty() ? 0 : events.back().time;
    for (const ClipTrack& track : tracks) {
        track.validate();
        lastTime = std::max(lastTime, track.times.back());
    }
    if (length <= 0) length = lastTime;
}

double AnimationClip::passesIn(float seconds) const {
    return double(seconds) / std::max(length, 1e-3f);
}

float AnimationClip::secondsAt(double passes, bool looping) const {
    // The start marker must not wrap: its floor is -1, so it would land at the end of the clip
    // instead of at 0.
    const bool wraps = looping && passes != beforeStart;
    return length * float(wraps ? passes - std::floor(passes) : std::clamp(passes, 0.0, 1.0));
}

} // namespace tidelark
