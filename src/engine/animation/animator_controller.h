// The graph that an Animator plays: layers of states, and the transitions between them. See docs/animation.md.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_parameters.h"
#include "engine/animation/state_behaviour.h"
#include "engine/object/containers.h"

namespace tidelark {

struct AnimatorTransition {
    std::string to;
    /// Such as "hook && !isReeling && variant == 2".
    std::string when;
    /// Not before the state has played this many passes. Without `when` it is 1.
    std::optional<float> exitTime;
    /// Seconds of cross-fade.
    float fade = 0;

    // Worked out on loading.
    std::size_t target = 0;
    std::vector<ParameterCondition> conditions;
};

struct BlendedClip {
    Ref<AnimationClip> clip;
    /// The values of the state's `blendX` and `blendY` at which this clip alone is seen.
    float x = 0, y = 0;
};

/// Plays `clip`, or one of `variants`, or all of `blend`; with none of them it moves nothing and lasts a second.
struct AnimatorState {
    std::string name;
    std::string group;
    Ref<AnimationClip> clip;
    /// The integer `variantParameter` picks one when the state is entered.
    std::vector<Ref<AnimationClip>> variants;
    std::string variantParameter;
    std::vector<BlendedClip> blend;
    std::string blendX, blendY;
    /// In place of the clip's own setting.
    std::optional<bool> loop;
    float speed = 1;
    /// A float that multiplies `speed`.
    std::string speedParameter;
    /// The first that applies is taken.
    std::vector<AnimatorTransition> transitions;
    std::vector<Ref<StateBehaviour>> behaviours;

    // Worked out on loading.
    int nameHash = 0, fullPathHash = 0;
};

struct AnimatorLayer {
    std::string name = "Base Layer";
    float weight = 1;
    /// It starts in the first.
    std::vector<AnimatorState> states;
    /// Tried before the state's own transitions, from every state but their target.
    std::vector<AnimatorTransition> anyState;
    /// The behaviours of each group that has some.
    OrderedMap<std::string, std::vector<Ref<StateBehaviour>>> groups;
};

class AnimatorController : public Asset {
public:
    OrderedMap<std::string, ParameterType> parameters;
    /// Starting values other than zero.
    OrderedMap<std::string, float> defaults;
    /// Each covers those before it, for the properties that it moves.
    std::vector<AnimatorLayer> layers;

    /// Makes this an override: the graph of `base`, with the clips named in `overrides` replaced.
    Ref<AnimatorController> base;
    OrderedMap<std::string, Ref<AnimationClip>> overrides;

    /// Call it once the fields are filled in. Throws InvalidArgument for an unknown state or parameter.
    void finishLoading();

    /// The controller that holds the layers and parameters.
    const AnimatorController& graph() const { return base ? base->graph() : *this; }
    Ref<AnimationClip> replacementOf(const Ref<AnimationClip>& clip) const;
    AnimatorParameters startingParameters() const;
};

} // namespace tidelark
