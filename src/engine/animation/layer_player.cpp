/*
 * Steps one layer through its states. A step first carries out a requested jump, then advances the
 * current state and either moves a running fade on or looks for a transition, and last adds the
 * weighted poses to the mixer as one layer. A new state is always prepared in `_next`; a jump
 * swaps it in at once, a fade when it ends. Behaviours are told along the way, and their requests
 * wait in `_jump` for the next step.
 */
#include "engine/animation/layer_player.h"

#include "engine/animation/pose_mixer.h"
#include "engine/async/error_reporting.h"
#include "engine/describe/conversion.h"

namespace tidelark {
namespace {

Ref<StateBehaviour> copyOf(const Ref<StateBehaviour>& behaviour) {
    const Instance original = Type::instanceOf(*behaviour);
    if (!original.type->create) throw InvalidOperation(behaviour->className() + " needs a description");
    const RefBase copy = original.type->create();
    copyValue(*original.type, copy.address(), original.address);
    // The cast pointer shares the lifetime of the whole copy, so the copy lives as long as this
    // reference.
    return {static_cast<StateBehaviour*>(original.type->upcast(copy.address(), Type::of(typeid(StateBehaviour)))),
            copy.lifetime()};
}

} // namespace

// States and groups are kept as pointers and views into `layer`, which must therefore outlive the
// player unchanged and hold at least one state.
LayerPlayer::LayerPlayer(const AnimatorLayer& layer, int index) : weight(layer.weight), _layer(&layer), _index(index) {
    for (const AnimatorState& state : layer.states) {
        for (const auto& behaviour : state.behaviours) _behaviours.push_back({copyOf(behaviour), &state, {}});
    }
    for (const auto& [group, behaviours] : layer.groups) {
        for (const auto& behaviour : behaviours) _behaviours.push_back({copyOf(behaviour), nullptr, group});
    }
    // Gives currentState() something to report before the first step. The real entry, with hooks
    // and parameters, comes from the jump that restart() queues.
    _current.start(layer.states.front(), {}, 0);
    restart();
}

std::vector<Ref<StateBehaviour>> LayerPlayer::behaviours() const {
    std::vector<Ref<StateBehaviour>> all;
    all.reserve(_behaviours.size());
    for (const Attached& attached : _behaviours) all.push_back(attached.behaviour);
    return all;
}

bool LayerPlayer::play(AnimationId state, float normalizedTime) {
    const auto found = std::ranges::find_if(_layer->states, [state](const AnimatorState& candidate) {
        return candidate.nameHash == state.hash || candidate.fullPathHash == state.hash;
    });
    if (found == _layer->states.end()) return false;
    _jump = Jump{std::size_t(found - _layer->states.begin()), normalizedTime};
    return true;
}

void LayerPlayer::restart() {
    _jump = Jump{0, 0};
    // Makes the coming jump skip the exit hooks and count as entering the group anew.
    _entered = false;
}

void LayerPlayer::step(const Context& context, float seconds) {
    // Emptied before the jump runs, so a play() called from one of its hooks is kept for the next
    // step.
    if (const auto target = std::exchange(_jump, {})) jump(context, *target);

    advance(context, _current, seconds);
    if (isInTransition()) {
        advance(context, _next, seconds);
        _fadeElapsed += seconds;
        if (_fadeElapsed >= _fadeSeconds) finishFade(context);
    } else if (const AnimatorTransition* transition = takeTransition(context.parameters)) {
        // A fade of 0 leaves isInTransition() false and becomes a jump. With a fade of 0.25 s this
        // step still shows the old state alone, and a next step of 0.1 s gives the new one 0.1 /
        // 0.25 = 0.4.
        _fadeSeconds = transition->fade;
        _fadeElapsed = 0;
        if (isInTransition()) enterNext(context, {transition->target, 0});
        else jump(context, {transition->target, 0});
    }

    // A layer without weight still runs its times, transitions and hooks; only its pose and clip
    // events are left out.
    if (weight <= 0) return;
    const float arrived = isInTransition() ? _fadeElapsed / _fadeSeconds : 0;
    _current.addPose(context.mixer, 1 - arrived);
    if (isInTransition()) _next.addPose(context.mixer, arrived);
    context.mixer.finishLayer(weight);
}

void LayerPlayer::advance(const Context& context, StatePlayback& playback, float seconds) const {
    playback.advance(context.controller, context.parameters, seconds);
    if (weight > 0) playback.passEvents(context.mixer);
    notify(context, playback, &StateBehaviour::onStateUpdate);
}

const AnimatorTransition* LayerPlayer::takeTransition(AnimatorParameters& parameters) const {
    const auto applies = [&](const AnimatorTransition& transition) {
        // The exit time is tested first, so the conditions are not consumed before it is reached.
        return (!transition.exitTime || _current.reached(*transition.exitTime)) &&
               parameters.tryConsume(transition.conditions);
    };
    for (const AnimatorTransition& transition : _layer->anyState) {
        if (&_layer->states[transition.target] != &_current.state() && applies(transition)) return &transition;
    }
    for (const AnimatorTransition& transition : _current.state().transitions) {
        if (applies(transition)) return &transition;
    }
    return nullptr;
}

void LayerPlayer::jump(const Context& context, Jump target) {
    // Cutting a fade short leaves both states: finishFade() sends the exit of the older one, and
    // the next line that of the state that was fading in.
    if (_entered && isInTransition()) finishFade(context);
    if (_entered) notify(context, _current, &StateBehaviour::onStateExit);
    // Matters after a restart in the middle of a fade, where finishFade() was skipped.
    _fadeSeconds = 0;
    enterNext(context, target);
    std::swap(_current, _next);
}

void LayerPlayer::enterNext(const Context& context, Jump target) {
    const AnimatorState& state = _layer->states[target.state];
    // Compared with the state being left, so moving within a group does not call onGroupEnter. The
    // first entry counts as coming from outside.
    const bool entersGroup = !std::exchange(_entered, true) || state.group != _current.state().group;
    for (const Attached& attached : _behaviours) {
        if (entersGroup && !attached.state && attached.group == state.group)
            runGuarded([&] { attached.behaviour->onGroupEnter(context.animator); });
    }
    _next.start(state, context.parameters, target.normalizedTime);
    // Advancing by 0 seconds weighs the clips without moving the time. A fade that begins in this
    // step reads those weights in addPose() straight away.
    _next.advance(context.controller, context.parameters, 0);
    notify(context, _next, &StateBehaviour::onStateEnter);
}

void LayerPlayer::finishFade(const Context& context) {
    // Cleared and swapped before the hook runs, so onStateExit already sees the new state as the
    // current one. The state left is now in `_next`.
    _fadeSeconds = 0;
    std::swap(_current, _next);
    notify(context, _next, &StateBehaviour::onStateExit);
}

void LayerPlayer::notify(const Context& context, const StatePlayback& playback, Hook hook) const {
    for (const Attached& attached : _behaviours) {
        // Behaviours on a group have a null state and so match no playback here.
        if (attached.state == &playback.state())
            runGuarded([&] { (*attached.behaviour.*hook)(context.animator, infoOf(playback)); });
    }
}

AnimatorStateInfo LayerPlayer::infoOf(const StatePlayback& playback) const {
    return {playback.state().nameHash, playback.state().fullPathHash, _index, float(playback.time())};
}

} // namespace tidelark
