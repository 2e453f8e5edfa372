// The server proxy that runs commands and turns every failure into a ServiceExceptionEvent.
#pragma once

#include "connection/commands/client_command.h"
#include "connection/transport/server_proxy.h"

namespace tidelark {

class CommandQueue;
class ConnectionService;
struct ClientCommandResponse;

class GameServerProxy : public ServerProxy {
public:
    GameServerProxy(Handle<ConnectionService> connectionService, UrlSupplier urlSupplier,
                    RequestDecorator requestDecorator);

    /// The result, once the response's sideband has been applied. Never settles when the command fails, unless its
    /// caller handles refusals.
    Task<Json> runCommand(SerializableClientCommand command);
    /// Resolves when every service has applied the delta.
    virtual Task<> handleSidebandData(RawJson rawSidebandData) = 0;

protected:
    void handleApplicationMessage(const Ref<ApplicationMessage>& message) override;
    void handleServiceException(const Ref<ServiceException>& serviceException) override;
    void handleRequestException(const Error& requestException) override;

private:
    Task<Json> handleResponse(const Ref<ClientCommandResponse>& response, bool callerHandlesRefusal);

    Handle<ConnectionService> _connectionService;
    Ref<CommandQueue> _commandQueue;
};

} // namespace tidelark
