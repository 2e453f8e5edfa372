// A named stream of messages on the session. The game's topics derive from GameServerTopic.
#pragma once

#include "connection/transport/application_message.h"

namespace tidelark {

class ServerProxy;

class Topic : public Object {
public:
    Topic(Handle<ServerProxy> serverProxy, std::string id) : _serverProxy(std::move(serverProxy)), _id(std::move(id)) {}

    const std::string& id() const { return _id; }

    /// Returns whether the message was one that this topic knows.
    virtual bool handleApplicationMessage(const Ref<ApplicationMessage>& message) = 0;
    /// Sends it on this topic. Afterwards `message->id` is the id that an answer will name.
    void sendMessage(const Ref<ApplicationMessage>& message) const;

protected:
    const Handle<ServerProxy>& serverProxy() const { return _serverProxy; }

private:
    Handle<ServerProxy> _serverProxy;
    std::string _id;
};

} // namespace tidelark
