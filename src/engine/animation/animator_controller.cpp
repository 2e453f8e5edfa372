/*
 * Turns the names written in a controller into indices, hashes and parsed conditions at load time,
 * so that a misspelt state or parameter fails there and not during play. The declared parameters
 * are gathered first, and each state and transition is checked against them. When there is a base,
 * the graph and its parameters come from the end of the base chain, while clip replacements are
 * looked up link by link along it.
 */
#include "engine/animation/animator_controller.h"

#include "engine/describe/describe.h"

namespace tidelark {
namespace {

void link(AnimatorTransition& transition, const AnimatorLayer& layer, const AnimatorParameters& parameters) {
    const auto target = std::ranges::find(layer.states, transition.to, &AnimatorState::name);
    if (target == layer.states.end())
        throw InvalidArgument(fmt::format("The layer '{}' has no state '{}'", layer.name, transition.to));
    // Stored as an index into the layer's states, so their order must not change after loading.
    transition.target = std::size_t(target - layer.states.begin());
    transition.conditions = ParameterCondition::parseAll(transition.when);
    // With neither a condition nor an exit time nothing would hold the transition back, so it
    // waits for one full pass.
    if (transition.conditions.empty() && !transition.exitTime) transition.exitTime = 1;
    for (const ParameterCondition& condition : transition.conditions) {
        if (!parameters.has(condition.parameter))
            throw InvalidArgument(fmt::format("'{}' tests an unknown parameter", transition.when));
    }
}

void link(AnimatorState& state, const AnimatorLayer& layer, const AnimatorParameters& parameters) {
    state.nameHash = animationHash(state.name);
    // State "fast" in group "swim" of "Base Layer" hashes "Base Layer.swim.fast"; without a group
    // it is "Base Layer.fast".
    state.fullPathHash = animationHash(layer.name + '.' + (state.group.empty() ? "" : state.group + '.') + state.name);
    // An empty name means that the state does not use that feature, so it is not looked up.
    for (const std::string& name : {state.variantParameter, state.blendX, state.blendY, state.speedParameter}) {
        if (!name.empty() && !parameters.has(name))
            throw InvalidArgument(fmt::format("The state '{}' uses the unknown parameter '{}'", state.name, name));
    }
    for (AnimatorTransition& transition : state.transitions) link(transition, layer, parameters);
}

} // namespace

DESCRIBE(StateBehaviour) {
    POLYMORPHIC("type");
}

DESCRIBE(AnimatorTransition) {
    FIELDS(to, when, exitTime, fade);
}

DESCRIBE(BlendedClip) {
    FIELDS(clip, x, y);
}

DESCRIBE(AnimatorState) {
    FIELDS(name, group, clip, variants, variantParameter, blend, blendX, blendY);
    FIELDS(loop, speed, speedParameter, transitions, behaviours);
}

DESCRIBE(AnimatorLayer) {
    FIELDS(name, weight, states, anyState, groups);
}

DESCRIBE(AnimatorController, Asset) {
    FIELDS(parameters, defaults, layers, base, overrides);
    AFTER_READ(finishLoading);
}

void AnimatorController::finishLoading() {
    const AnimatorParameters known = startingParameters();
    for (AnimatorLayer& layer : layers) {
        if (layer.states.empty()) throw InvalidArgument(fmt::format("The layer '{}' has no states", layer.name));
        for (AnimatorState& state : layer.states) link(state, layer, known);
        for (AnimatorTransition& transition : layer.anyState) link(transition, layer, known);
    }
}

Ref<AnimationClip> AnimatorController::replacementOf(const Ref<AnimationClip>& clip) const {
    if (!base || !clip) return clip;
    // A model's clip may be named with its model or without.
    const std::string_view shortName = std::string_view(clip->name).substr(clip->name.find('#') + 1);
    for (const auto& [name, replacement] : overrides) {
        if (name == clip->name || name == shortName) return replacement;
    }
    // Reached only when this controller has no entry for the clip, so its own overrides win over
    // those of its base. A replacement found above is final and is not looked up again.
    return base->replacementOf(clip);
}

AnimatorParameters AnimatorController::startingParameters() const {
    AnimatorParameters values;
    // Types and defaults are both read from the graph's controller, so those filled in on an
    // override have no effect.
    for (const auto& [name, type] : graph().parameters) values.declare(name, type, valueOr(graph().defaults, name));
    return values;
}

} // namespace tidelark
