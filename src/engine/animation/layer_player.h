// Runs one layer of a controller for one animator: its current state, the fade to the next, and their behaviours.
#pragma once

#include "engine/animation/state_playback.h"

namespace tidelark {

class LayerPlayer {
public:
    /// What one step works with.
    struct Context {
        Animator& animator;
        const AnimatorController& controller;
        AnimatorParameters& parameters;
        PoseMixer& mixer;
    };

    LayerPlayer(const AnimatorLayer& layer, int index);

    float weight;

    const std::string& name() const { return _layer->name; }
    AnimatorStateInfo currentState() const { return infoOf(_current); }
    bool isInTransition() const { return _fadeSeconds > 0; }
    std::vector<Ref<StateBehaviour>> behaviours() const;

    // These two take effect in the next step, so behaviours may call them during one.
    /// False when the layer has no such state.
    bool play(AnimationId state, float normalizedTime);
    /// Starts afresh in the first state, without leaving the current one.
    void restart();

    void step(const Context& context, float seconds);

private:
    /// This animator's copy of a behaviour. It sits on `state`, or else on `group`.
    struct Attached {
        Ref<StateBehaviour> behaviour;
        const AnimatorState* state;
        std::string_view group;
    };
    struct Jump {
        std::size_t state;
        float normalizedTime;
    };
    using Hook = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&);

    void jump(const Context& context, Jump target);
    void advance(const Context& context, StatePlayback& playback, float seconds) const;
    const AnimatorTransition* takeTransition(AnimatorParameters& parameters) const;
    void enterNext(const Context& context, Jump target);
    void finishFade(const Context& context);
    void notify(const Context& context, const StatePlayback& playback, Hook hook) const;
    AnimatorStateInfo infoOf(const StatePlayback& playback) const;

    const AnimatorLayer* _layer;
    int _index;
    std::vector<Attached> _behaviours;
    /// During a fade `_current` is the state being left.
    StatePlayback _current, _next;
    float _fadeSeconds = 0, _fadeElapsed = 0;
    bool _entered = false;
    std::optional<Jump> _jump;
};

} // namespace tidelark
