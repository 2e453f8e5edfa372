// Raises groups of wired calls, each after its delay. The delays count frames.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

struct EnableEventGroup {
    float delayTime = 0;
    Event<> sendOnEnable;
};

/// On request. What has been sent still arrives when the component is disabled meanwhile.
class EventMessenger : public Component {
public:
    std::vector<EnableEventGroup> events;

    void SendMessages();
};

/// When it is enabled, and at once when it is disabled.
class EnableDisableMessenger : public Component {
public:
    struct DisableEventGroup {
        Event<> sendOnDisable;
    };

    std::vector<EnableEventGroup> enableMessages;
    std::vector<DisableEventGroup> disableMessages;

    void FireEnableMessages();
    /// In the next frame, in place of whatever is pending.
    void FireDisableMessages();

    void onEnable() override { FireEnableMessages(); }
    void onDisable() override;
    void onApplicationQuit() override { quitting = true; }

private:
    void sendDisableMessages() const;

    bool quitting = false;
};

} // namespace tidelark
