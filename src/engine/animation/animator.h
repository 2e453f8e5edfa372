// Plays an AnimatorController on its node and the nodes below. See docs/animation.md.
// An unknown parameter, state or layer is harmless: it reads as zero, and setting it does nothing.
#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

namespace tidelark {

class AnimatorController;
class LayerPlayer;

class Animator : public Component {
public:
    float speed = 1;
    bool unscaledTime = false;
    /// Otherwise switching it off returns it to its first states and starting parameters.
    bool keepStateOnDisable = false;

    const Ref<AnimatorController>& controller() const { return _controller; }
    /// Between overrides of one graph only the clips change. Another graph starts afresh, with the parameter values
    /// that the two share.
    void setController(Ref<AnimatorController> controller) { _controller = std::move(controller); }

    bool hasParameter(AnimationId parameter) const;
    bool getBool(AnimationId parameter) const { return get(parameter) != 0; }
    int getInteger(AnimationId parameter) const;
    float getFloat(AnimationId parameter) const { return float(get(parameter)); }
    void setBool(AnimationId parameter, bool value) { set(parameter, value); }
    void setInteger(AnimationId parameter, int value) { set(parameter, value); }
    void setFloat(AnimationId parameter, float value) { set(parameter, value); }
    /// It stays set until a transition uses it. Ignored while the node is inactive.
    void setTrigger(AnimationId parameter);
    void resetTrigger(AnimationId parameter) { set(parameter, 0); }

    /// Jumps to a state, named alone or by its full path, in the next animation step. -1 looks in every layer.
    void play(AnimationId state, int layer = -1, float normalizedTime = 0);
    /// During a transition, the state being left.
    AnimatorStateInfo currentState(int layer = 0) const;
    bool isInState(AnimationId state, int layer = 0) const { return currentState(layer).isName(state); }
    bool isInTransition(int layer = 0) const;

    int layerCount() const;
    /// -1 when there is none.
    int layerIndex(std::string_view name) const;
    float layerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);

    /// This animator's own copies, from all states and groups.
    template <class T>
    std::vector<Ref<T>> getBehaviours() const {
        std::vector<Ref<T>> found;
        for (const auto& behaviour : allBehaviours()) {
            if (is<T>(behaviour)) found.push_back(as<T>(behaviour));
        }
        return found;
    }

    void onEnable() override;
    void onDisable() override;
    /// The engine calls it once a frame.
    void advance();

private:
    DESCRIBED;
    struct Machine;

    /// Made on first use, and again when the controller has another graph. Null without a controller.
    Machine* machine() const;
    LayerPlayer* findLayer(int index) const;
    std::vector<Ref<StateBehaviour>> allBehaviours() const;
    double get(AnimationId parameter) const;
    void set(AnimationId parameter, double value);

    Ref<AnimatorController> _controller;
    mutable Ref<Machine> _machine;
};

} // namespace tidelark
