// What templates and tools may hook into for debugging. This build has no debug menu and logs no template events.
#pragma once

#include "core/events/event_bus.h"

namespace tidelark {

/// Takes `logEvent` calls from a template, with a value of any kind, and ignores them.
class EngineEventLogger : public Component {
public:
    bool loggingEnabled = true;
    std::string loggerId = "EngineEventLogger";
};

class DebugGesture : public Component {};

struct DebugButtonData {
    std::string text;
    Callback<Promise<std::string>(std::string)> action;
};

struct DebugMenuOpenedEvent : Quillon::EventBase {};
struct DebugMenuClosedEvent : Quillon::EventBase {};

} // namespace tidelark
