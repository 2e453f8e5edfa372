// The base of components that write an animator's parameters. An idle animator is switched off, so a write is a
// request: it switches the animator on at the end of this frame and lands at the end of the next.
#pragma once

#include "engine/animation/animator.h"

namespace tidelark {

/// The parameters that the toolkit's controllers share.
struct AnimationPropertyUtil {
    static constexpr AnimationId ANIM_PROPERTY_REFRESH{"refresh"};
    static constexpr AnimationId ANIM_PROPERTY_ON{"on"};
    static constexpr AnimationId ANIM_PROPERTY_READY{"ready"};
    static constexpr AnimationId ANIM_PROPERTY_SEARCH{"search"};
    static constexpr AnimationId ANIM_PROPERTY_FOUND{"found"};
    static constexpr AnimationId ANIM_PROPERTY_CONNECTED{"connected"};
    static constexpr AnimationId ANIM_PROPERTY_DEFAULT{"default"};
};

class AnimatorParameterBase : public Component {
public:
    Handle<Animator> animator;
    int waitFrames = 20;

    /// After `waitFrames`, unless a request comes first.
    void DisableAnimator();

    void onDisable() override { stopAllRoutines(); }

protected:
    /// Dropped while the node is inactive.
    void setTrigger(AnimationId parameter);
    void setBool(AnimationId parameter, bool value);
    void setInteger(AnimationId parameter, int value);
    void setFloat(AnimationId parameter, float value);

    bool getBool(AnimationId parameter) const { return animator->getBool(parameter); }
    int getInteger(AnimationId parameter) const { return animator->getInteger(parameter); }
    float getFloat(AnimationId parameter) const { return animator->getFloat(parameter); }

private:
    Routine request(Action<> write);
    Routine switchOffLater();

    Routine _switchOff;
};

} // namespace tidelark
