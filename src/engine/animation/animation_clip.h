// A piece of keyframed movement. It comes from a model ("pike#swim") or is written in YAML; see docs/animation.md.
#pragma once

#include "engine/animation/clip_track.h"
#include "engine/content/asset.h"

#include <optional>

namespace tidelark {

/// Calls a described method on each component of the animated node that has it.
struct ClipEvent {
    float time = 0;
    std::string call;
    /// The argument, when the method takes one.
    std::optional<float> number;
    std::optional<std::string> text;
};

class AnimationClip : public Asset {
public:
    /// In seconds. Left at zero, it runs to the last key or event.
    float length = 0;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
    /// A clip whose tracks and events this one also has: the way to add events to a model's clip.
    Ref<AnimationClip> source;

    /// Call it once the fields are filled in. Throws InvalidArgument for a bad track.
    void finishLoading();

    // Playback is counted in passes: 0 is the start of the clip and 1 its end.

    /// Where playback begins, so that an event at the very start is still ahead.
    static constexpr double beforeStart = -1e-9;
    double passesIn(float seconds) const;
    float secondsAt(double passes, bool looping) const;
};

} // namespace tidelark
