// Blends clips into one pose and writes it to the nodes below a root. Each frame: add the clips of a layer, finish the
// layer, do the same for those above it, then apply.
#pragma once

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_clip.h"

namespace tidelark {

class PoseMixer {
public:
    /// What becomes of a property once no clip moves it.
    enum class Released { Restore, Keep };

    PoseMixer(Handle<Node> root, Released released) : _root(std::move(root)), _released(released) {}

    /// The weights of one layer add up to 1 at most; what is missing lets the layers below show through.
    void add(const Ref<AnimationClip>& clip, float seconds, float weight);
    void finishLayer(float layerWeight);
    /// Queues the events passed between two times, given in passes of the clip. An event at `from` has already fired.
    void passEvents(const Ref<AnimationClip>& clip, double from, double to, bool loop);
    /// Writes the pose, then calls the queued events.
    void apply();

private:
    struct Channel {
        AnimatedProperty property;
        /// The value from before any clip moved it.
        Vector4 rest;
        Vector4 value = rest;
        Vector4 layerSum{0};
        float layerWeight = 0;
        bool moved = false;
        bool movedLastFrame = false;
    };
    struct BoundTrack {
        const ClipTrack* track;
        std::size_t channel;
        bool isEuler;
    };
    struct BoundClip {
        Ref<AnimationClip> clip;
        std::vector<BoundTrack> tracks;
    };

    const BoundClip& bind(const Ref<AnimationClip>& clip);
    std::size_t channelOf(const AnimatedProperty& property);
    void call(const ClipEvent& event) const;

    Handle<Node> _root;
    Released _released;
    std::vector<Channel> _channels;
    std::vector<BoundClip> _clips;
    /// They point into `_clips`, which keeps them.
    std::vector<const ClipEvent*> _events;
};

} // namespace tidelark
