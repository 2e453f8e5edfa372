/*
 * Stamps an outgoing message with its topic's id before the session sends it.
 */
#include "connection/transport/topic.h"

#include "connection/transport/server_proxy.h"

namespace tidelark {

void Topic::sendMessage(const Ref<ApplicationMessage>& message) const {
    message->topic = _id;
    _serverProxy->sendApplicationMessage(message);
}

} // namespace tidelark
