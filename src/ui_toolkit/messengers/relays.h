// Turn a wired call, or an event of an animation clip, into an event that can be wired in its turn.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class ActionRelay : public Component {
public:
    Event<> onMessage;

    void relayMessage() { onMessage(); }
};

class AnimationEventReporter : public Component {
public:
    Event<> OnAnimationEventTrigger;

    void OnEventTrigger() { OnAnimationEventTrigger(); }
};

} // namespace tidelark
