// One announcer says when it is shown or hidden, and every listener of the same event name follows it.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class UIEventAnnouncer : public Component {
public:
    /// The one created last.
    static inline thread_local Handle<UIEventAnnouncer> Announcer;

    std::string eventName;
    Signal<> Activate;
    Signal<> Deactivate;

    void ActivateUI() { Activate(); }
    void DeactiveUI() { Deactivate(); }

    void onCreate() override { Announcer = this; }
    void onEnable() override { Activate(); }
    void onDisable() override { Deactivate(); }
};

/// Switches its own node. It listens to the announcer that exists when it starts.
class UIEventListener : public Component {
public:
    std::string eventName;

    void onStart() override;

private:
    void follow(bool active);
};

} // namespace tidelark
