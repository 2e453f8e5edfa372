/*
 * Runs commands over the socket and decides what their callers learn. A command goes into the
 * queue, which sends through the proxy and is handed each incoming application message; the
 * response then passes through handleResponse. Failures end either as a rejection for the caller
 * or as an event published by the connection service.
 */
#include "connection/game_server_proxy.h"

#include "connection/commands/command_queue.h"
#include "connection/connection_service.h"

namespace tidelark {

GameServerProxy::GameServerProxy(Handle<ConnectionService> connectionService, UrlSupplier urlSupplier,
                                 RequestDecorator requestDecorator)
    : ServerProxy(std::move(urlSupplier), std::move(requestDecorator)),
      _connectionService(std::move(connectionService)),
      _commandQueue(
          makeRef<CommandQueue>(Action<Ref<ApplicationMessage>>(this, &ServerProxy::sendApplicationMessage))) {}

Task<Json> GameServerProxy::runCommand(SerializableClientCommand command) {
    // Read out before the command is moved into the queue, since the response handler needs it
    // later.
    const bool callerHandlesRefusal = command.callerHandlesRefusal;
    return _commandQueue->queueCommand(std::move(command))
        .then(this, [this, callerHandlesRefusal](const Ref<ClientCommandResponse>& response) {
            return handleResponse(response, callerHandlesRefusal);
        });
}

Task<Json> GameServerProxy::handleResponse(const Ref<ClientCommandResponse>& response, bool callerHandlesRefusal) {
    // Must come before the general failure branch, which would publish the event and leave the
    // caller waiting. A null result without an exception does not match here and falls through to
    // that branch, even for such callers.
    if (callerHandlesRefusal && response->exception)
        return Promise<Json>::rejected(RequestException::createFromServiceException(response->exception.get()));
    if (response->result.isNull() || response->exception) {
        // The fatal-error handling takes over, and the caller must not go on.
        handleServiceException(response->exception);
        // An empty task never settles, so nothing chained to the command runs.
        return {};
    }
    // The response is read once, here: the result, which may hold thousands of rows, is moved on.
    return handleSidebandData(response->sideband).then(noOwner, [response] { return std::move(response->result); });
}

void GameServerProxy::handleApplicationMessage(const Ref<ApplicationMessage>& message) {
    _commandQueue->handleApplicationMessage(message);
}

void GameServerProxy::handleServiceException(const Ref<ServiceException>& serviceException) {
    handleRequestException(RequestException::createFromServiceException(serviceException.get()));
}

void GameServerProxy::handleRequestException(const Error& requestException) {
    // The service may be gone before the proxy; the error is then dropped.
    if (_connectionService) _connectionService->publishServiceException(requestException);
}

} // namespace tidelark
