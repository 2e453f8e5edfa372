// Code that sits on a state of an animator controller, or on a group of states. Describe the subclass; a state lists it
// as its class's name over its field values, and every animator works with a copy of its own.
#pragma once

#include "engine/animation/animation_id.h"
#include "engine/object/object.h"

namespace tidelark {

class Animator;

struct AnimatorStateInfo {
    int nameHash = 0;
    /// Of "Layer.State", or "Layer.Group.State".
    int fullPathHash = 0;
    int layer = 0;
    /// Passes of the state's clip played so far.
    float normalizedTime = 0;

    /// By the state's name or its full path.
    bool isName(AnimationId name) const { return name.hash == nameHash || name.hash == fullPathHash; }
};

class StateBehaviour : public Object {
public:
    /// When the fade into the state begins. The state has already picked its variant.
    virtual void onStateEnter(Animator&, const AnimatorStateInfo&) {}
    virtual void onStateUpdate(Animator&, const AnimatorStateInfo&) {}
    /// When the fade out of it ends.
    virtual void onStateExit(Animator&, const AnimatorStateInfo&) {}
    /// On a group: one of its states is about to be entered from outside, and has not picked its variant yet.
    virtual void onGroupEnter(Animator&) {}
};

} // namespace tidelark
