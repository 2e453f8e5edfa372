/*
 * Keeps the clock and clip weights of one visit to a state. start() fixes the variant and the
 * time, and each advance() weighs the clips anew and moves the shared time, counted in passes.
 * Poses, events and exit times are then read from that result, so an advance has to come between
 * start() and any of them.
 */
#include "engine/animation/state_playback.h"

#include "engine/animation/pose_mixer.h"
#include "engine/math/rotation.h"

namespace tidelark {
namespace {

/// Falls from 1 at the clip's own place to 0 at the place of any other. Works along a line as well as in a plane.
float influence(const BlendedClip& clip, const std::vector<BlendedClip>& all, Vector2 point) {
    // Along a line with clips at 0, 1 and 2, the point 0.25 gives them 0.75, 0.25 and 0. The last
    // falls to -0.75 against its neighbour at 1 and is raised to 0 at the end.
    const Vector2 place(clip.x, clip.y);
    float weight = 1;
    for (const BlendedClip& other : all) {
        const Vector2 towards = Vector2(other.x, other.y) - place;
        // Skips the clip itself and others at the same place, where the division would be by 0.
        if (towards != Vector2(0))
            weight = std::min(weight, 1 - glm::dot(point - place, towards) / lengthSquared(towards));
    }
    return std::max(weight, 0.0f);
}

} // namespace

void StatePlayback::start(const AnimatorState& state, const AnimatorParameters& parameters, double startTime) {
    _state = &state;
    // Out of range values take the nearest variant: 5 among three variants picks index 2. The
    // inner maximum keeps the range valid when there are none.
    _variant = std::size_t(
        clampTo(truncateToInt(parameters.get(state.variantParameter)), 0, std::max(int(state.variants.size()) - 1, 0)));
    // Just before the start, so that an event lying exactly there is passed by the first real
    // advance.
    _previousTime = _time = startTime + AnimationClip::beforeStart;
}

void StatePlayback::weighClips(const AnimatorController& controller, const AnimatorParameters& parameters) {
    _clips.clear();
    if (_state->blend.empty()) {
        const auto& clip = _state->variants.empty() ? _state->clip : _state->variants[_variant];
        _clips.push_back({controller.replacementOf(clip), 1});
        return;
    }
    const Vector2 point(parameters.get(_state->blendX), parameters.get(_state->blendY));
    float total = 0;
    for (const BlendedClip& blended : _state->blend) {
        _clips.push_back({controller.replacementOf(blended.clip), influence(blended, _state->blend, point)});
        total += _clips.back().weight;
    }
    // The lower bound avoids dividing by 0 when no clip has influence.
    for (WeightedClip& weighted : _clips) weighted.weight /= std::max(total, 1e-6f);
}

void StatePlayback::advance(const AnimatorController& controller, const AnimatorParameters& parameters, float seconds) {
    weighClips(controller, parameters);
    seconds *= _state->speed * (_state->speedParameter.empty() ? 1 : float(parameters.get(_state->speedParameter)));
    // Half weights on clips of 1 s and 2 s turn 0.1 s into 0.05 + 0.025 = 0.075 passes. Where
    // there is no clip, a second counts as a pass.
    _previousTime = _time;
    // Blended clips of different lengths keep in step.
    for (const auto& [clip, weight] : _clips) _time += weight * (clip ? clip->passesIn(seconds) : seconds);
}

const Ref<AnimationClip>& StatePlayback::leadingClip() const {
    // Needs a filled list. weighClips() provides one, since even a state without a clip gets an
    // entry.
    return std::ranges::max_element(_clips, {}, &WeightedClip::weight)->clip;
}

bool StatePlayback::loops() const {
    return _state->loop.value_or(leadingClip() && leadingClip()->loop);
}

bool StatePlayback::reached(float exitTime) const {
    if (_time < exitTime) return false;
    if (!loops() || exitTime <= 0 || exitTime > 1) return true;
    // With an exit time of 0.75, going from 1.7 to 1.8 lifts the floor from 0 to 1 and counts;
    // going on from 1.8 to 1.9 leaves it at 1 and does not.
    return std::floor(_time - exitTime) > std::floor(_previousTime - exitTime);
}

void StatePlayback::addPose(PoseMixer& mixer, float weight) const {
    for (const WeightedClip& weighted : _clips) {
        // All clips are sampled at the same pass time, each turned into its own seconds.
        if (weighted.clip) mixer.add(weighted.clip, weighted.clip->secondsAt(_time, loops()), weighted.weight * weight);
    }
}

void StatePlayback::passEvents(PoseMixer& mixer) const {
    mixer.passEvents(leadingClip(), _previousTime, _time, loops());
}

} // namespace tidelark
