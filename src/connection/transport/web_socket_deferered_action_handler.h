// Runs what the session's socket reported, in order, during the frame's updates. The session opens sockets and hears
// from them only while this manager exists, so a soft restart silences it.
#pragma once

#include "core/startup/scene_object_singleton.h"

#include <deque>

namespace tidelark {

class WebSocketDefereredActionHandler : public SceneObjectSingleton<WebSocketDefereredActionHandler> {
public:
    /// Dropped when there is no handler.
    static void queueDeferredAction(Action<> action);

    void onUpdate() override;

private:
    std::deque<Action<>> pendingWebSocketActions;
};

} // namespace tidelark
