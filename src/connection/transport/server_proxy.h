// The application's side of one session: it sends messages, and sorts those that arrive to their topic, to the
// handling of server errors, or to the subclass.
#pragma once

#include "connection/transport/connection_log.h"
#include "connection/transport/topic.h"
#include "connection/transport/transport_callbacks.h"
#include "engine/async/promise.h"
#include "engine/async/signal.h"

namespace tidelark {

class TransportLayer;

class ServerProxy : public Object {
public:
    ServerProxy(UrlSupplier urlSupplier, RequestDecorator requestDecorator);

    void start();
    void stop();
    /// Stops and forgets the session, as a logout must.
    void endSession();
    void pause();
    Task<> resume();
    bool closeSocket();

    bool connected() const;
    const std::string& serverId() const;
    const std::deque<ConnectionLogEntry>& connectionLogs() const;
    Signal<bool>& connectionStatusChanged();

    /// Gives the message a new id.
    void sendApplicationMessage(const Ref<ApplicationMessage>& message);

    /// Throws for a second topic of the same id or class.
    void addTopic(Ref<Topic> topic);
    /// Both throw when there is no such topic.
    Handle<Topic> getTopic(const std::string& id) const;
    template <std::derived_from<Topic> T>
    Handle<T> getTopic() const {
        return as<T>(topicOfType(typeid(T)));
    }

protected:
    /// Messages that belong to no topic and are not the server's own.
    virtual void handleApplicationMessage(const Ref<ApplicationMessage>& message) = 0;
    virtual void handleServiceException(const Ref<ServiceException>& serviceException) = 0;
    virtual void handleRequestException(const Error& requestException) = 0;

private:
    void handleReceivedMessage(const Ref<ApplicationMessage>& message);
    Handle<Topic> topicOfType(const std::type_info& type) const;

    Ref<TransportLayer> _transportLayer;
    std::vector<Ref<Topic>> _topics;
};

} // namespace tidelark
