/*
 * Holds socket reports in a queue until the frame's update runs them, including those added
 * meanwhile.
 */
#include "connection/transport/web_socket_deferered_action_handler.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(WebSocketDefereredActionHandler, Component) {}

void WebSocketDefereredActionHandler::queueDeferredAction(Action<> action) {
    if (instanceValid()) instance()->pendingWebSocketActions.push_back(std::move(action));
}

void WebSocketDefereredActionHandler::onUpdate() {
    while (!pendingWebSocketActions.empty()) {
        const Action<> action = std::move(pendingWebSocketActions.front());
        // Removed before it runs, so an action may queue others without disturbing the loop.
        pendingWebSocketActions.pop_front();
        action();
    }
}

} // namespace tidelark
