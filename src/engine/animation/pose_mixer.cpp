/*
 * Gathers clip samples into channels, one for each animated property, and writes the result to the
 * nodes. add() sums weighted samples, finishLayer() folds the sums into the value built by the
 * layers below, and apply() writes the values, resets them for the next frame and calls the queued
 * events. Clips are bound to the root on first use and stay bound, which keeps the track and event
 * pointers valid.
 */
#include "engine/animation/pose_mixer.h"

#include "engine/async/error_reporting.h"
#include "engine/describe/conversion.h"
#include "engine/describe/type_of.h"
#include "engine/math/rotation.h"
#include "engine/scene/node.h"

namespace tidelark {
namespace {

/// A quaternion and its negation are one rotation, but only those on one side can be averaged.
Vector4 onSideOf(Vector4 reference, Vector4 rotation) {
    return rotation * signOf(glm::dot(reference, rotation));
}

// Done before summing, so that euler tracks are blended as quaternions and not as degrees.
Vector4 eulerToRotation(Vector4 degrees) {
    const Quaternion rotation = fromEuler(Vector3(degrees));
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// The overload that suits the event's argument, or else one that takes none.
const Method* methodFor(const ClipEvent& event, const Type& componentType, const Type& argumentType) {
    const Method* found = nullptr;
    for (const Method* method : componentType.findMethods(event.call)) {
        const bool fits = !method->parameter || canConvert(argumentType, *method->parameter);
        // A method whose parameter matches the presence of an argument wins at once; the first
        // other fit is the fallback. An event without an argument may thus reach a method with a
        // parameter, which then receives 0.
        if (fits && bool(method->parameter) == (event.number || event.text)) return method;
        if (fits && !found) found = method;
    }
    return found;
}

} // namespace

// The reference returned lasts only until another clip is bound, since `_clips` may move its
// elements as it grows.
const PoseMixer::BoundClip& PoseMixer::bind(const Ref<AnimationClip>& clip) {
    for (const BoundClip& bound : _clips) {
        if (bound.clip.get() == clip.get()) return bound;
    }
    BoundClip bound{clip, {}};
    for (const ClipTrack& track : clip->tracks) {
        // Guarded track by track, so that one that fails to bind does not cost the clip its
        // others.
        runGuarded([&] {
            if (const auto property = AnimatedProperty::bind(_root, track))
                bound.tracks.push_back({&track, channelOf(*property), track.property == "euler"});
        });
    }
    return _clips.emplace_back(std::move(bound));
}

std::size_t PoseMixer::channelOf(const AnimatedProperty& property) {
    // Clips that move the same property share its channel, which is what lets them blend. The
    // value read when the channel is made becomes its rest value.
    const auto found = std::ranges::find(_channels, property, &Channel::property);
    const auto index = std::size_t(found - _channels.begin());
    if (found == _channels.end()) _channels.push_back({property, property.read()});
    return index;
}

void PoseMixer::add(const Ref<AnimationClip>& clip, float seconds, float weight) {
    if (!clip || weight <= 0) return;
    for (const auto& [track, index, isEuler] : bind(clip).tracks) {
        Channel& channel = _channels[index];
        Vector4 value = track->sample(seconds);
        if (isEuler) value = eulerToRotation(value);
        if (channel.property.isRotation()) value = onSideOf(channel.layerSum, value);
        channel.layerSum += value * weight;
        channel.layerWeight += weight;
    }
}

void PoseMixer::finishLayer(float layerWeight) {
    for (Channel& channel : _channels) {
        if (channel.layerWeight == 0) continue;
        // Average first, then blend by the weight gathered. Samples of 10 at 0.5 and 40 at 0.25
        // sum to 15 and average 20; at full layer weight, 0.75 of that over a lower value of 0
        // gives 15.
        Vector4 value = channel.layerSum / channel.layerWeight;
        if (channel.property.isRotation()) value = onSideOf(channel.value, value);
        const float weight = channel.layerWeight * layerWeight;
        channel.value = weight >= 1 ? value : lerp(channel.value, value, weight);
        channel.moved = true;
        channel.layerSum = Vector4(0);
        channel.layerWeight = 0;
    }
}

void PoseMixer::passEvents(const Ref<AnimationClip>& clip, double from, double to, bool loop) {
    if (!clip || clip->events.empty() || from == to) return;
    const std::vector<ClipEvent>& events = bind(clip).clip->events;
    const std::size_t firstNew = _events.size();
    const double low = std::min(from, to), high = std::max(from, to);
    const bool repeats = loop && clip->length > 0;
    // A forward run starts just before zero, which is not the end of an earlier pass.
    const double firstPass = !repeats                 ? 0
                             : from < to && from > -1 ? std::max(std::floor(low), 0.0)
                                                      : std::floor(low) - 1;
    // A looping run from 0.9 to 1.1 checks passes 0 and 1, so an event at 0.05 of the clip fires
    // at 1.05. Running backwards starts one pass lower: from 2.1 to 2, an event at the clip's end
    // belongs to pass 1 and lies at 1 + 1 = 2.
    for (double pass = firstPass; pass <= (repeats ? high : 0); ++pass) {
        for (const ClipEvent& event : events) {
            const double at = pass + (clip->length > 0 ? event.time / clip->length : 0);
            // `to` counts and `from` does not, so an event on the border between two frames fires
            // once.
            if (at >= low && at <= high && at != from) _events.push_back(&event);
        }
    }
    // Only what this call added is turned round; events queued by other clips keep their order.
    if (to < from) std::reverse(_events.begin() + std::ptrdiff_t(firstNew), _events.end());
}

void PoseMixer::apply() {
    for (Channel& channel : _channels) {
        // In the first frame without a clip, `value` still holds the rest value set below, so this
        // single write puts the property back. Later frames leave it alone.
        const bool restored = channel.movedLastFrame && _released == Released::Restore;
        if (channel.moved || restored) channel.property.write(channel.value);
        channel.movedLastFrame = std::exchange(channel.moved, false);
        channel.value = channel.rest;
    }
    for (const ClipEvent* event : _events) runGuarded([&] { call(*event); });
    _events.clear();
}

void PoseMixer::call(const ClipEvent& event) const {
    const float number = event.number.value_or(0);
    const Type& argumentType = event.text ? typeOf<std::string>() : typeOf<float>();
    // Text wins when an event has both. Both choices point to storage that lasts until the calls
    // below are done.
    const void* argument = event.text ? static_cast<const void*>(&*event.text) : &number;
    // The root and the size are checked again each round, because a called method may destroy the
    // node or change its components.
    for (std::size_t i = 0; _root && i < _root->components().size(); ++i) {
        Component& component = *_root->components()[i];
        if (const Method* method = methodFor(event, *Type::instanceOf(component).type, argumentType))
            callMethod(*method, component, &argumentType, argument);
    }
}

} // namespace tidelark
