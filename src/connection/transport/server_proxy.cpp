#include "connection/transport/server_proxy.h"

#include "connection/transport/transport_layer.h"
#include "platform/codec/secure_random.h"

namespace tidelark {

static const std::type_info& classOf(const Topic& topic) {
    return typeid(topic);
}

ServerProxy::ServerProxy(UrlSupplier urlSupplier, RequestDecorator requestDecorator)
    : _transportLayer(makeRef<TransportLayer>(
          std::move(urlSupplier), TransportLayer::MessageHandler(this, &ServerProxy::handleReceivedMessage),
          Action<Error>(this, &ServerProxy::handleRequestException), std::move(requestDecorator))) {}

void ServerProxy::start() {
    _transportLayer->start();
}

void ServerProxy::stop() {
    _transportLayer->stop();
}

void ServerProxy::endSession() {
    _transportLayer->endSession();
}

void ServerProxy::pause() {
    _transportLayer->pause();
}

Task<> ServerProxy::resume() {
    return _transportLayer->resume();
}

bool ServerProxy::closeSocket() {
    return _transportLayer->closeSocket();
}

bool ServerProxy::connected() const {
    return _transportLayer->sessionEstablished();
}

const std::string& ServerProxy::serverId() const {
    return _transportLayer->serverId();
}

const std::deque<ConnectionLogEntry>& ServerProxy::connectionLogs() const {
    return _transportLayer->connectionLogs();
}

Signal<bool>& ServerProxy::connectionStatusChanged() {
    return _transportLayer->sessionEstablishedChanged;
}

void ServerProxy::sendApplicationMessage(const Ref<ApplicationMessage>& message) {
    message->id = newGuid();
    _transportLayer->sendEncapsulatedMessage(message);
}

void ServerProxy::addTopic(Ref<Topic> topic) {
    for (const auto& existing : _topics)
        if (existing->id() == topic->id() || classOf(*existing) == classOf(*topic))
            throw InvalidArgument("Duplicate topic " + topic->id());
    _topics.push_back(std::move(topic));
}

Handle<Topic> ServerProxy::getTopic(const std::string& id) const {
    for (const auto& topic : _topics)
        if (topic->id() == id) return topic;
    throw KeyNotFound("Invalid topic ID " + id);
}

Handle<Topic> ServerProxy::topicOfType(const std::type_info& type) const {
    for (const auto& topic : _topics)
        if (classOf(*topic) == type) return topic;
    throw KeyNotFound("Invalid topic type (" + readableTypeName(type) + ")");
}

void ServerProxy::handleReceivedMessage(const Ref<ApplicationMessage>& message) {
    if (message->topic) getTopic(*message->topic)->handleApplicationMessage(message);
    else if (const auto error = as<ServerErrorMessage>(message)) handleServiceException(error->exception);
    else if (!is<CoreMessage>(message)) handleApplicationMessage(message);
}

} // namespace tidelark
