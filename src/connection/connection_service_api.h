// How the rest of the client reaches the game server. See docs/connection.md.
#pragma once

#include "connection/commands/client_command.h"
#include "connection/game_server_proxy.h"
#include "core/startup/service_locator.h"
#include "engine/json/serializer.h"

namespace tidelark {

class ConnectionServiceApi : public Object {
public:
    /// Promises a `Ref<Command::Result>`, or nothing for a command without a Result. By then every service has applied
    /// the response's sideband. When the server fails the command, the promise never settles: a ServiceExceptionEvent
    /// is published instead, unless the command's caller handles refusals; then it rejects with a RequestException.
    template <std::derived_from<ClientCommand> Command>
    auto runCommand(const typename Command::Params& params) {
        using Result = typename Command::Result;
        const auto answer = runSerializedCommand({.parameters = writeParams(params),
                                                  .type = commandName(typeid(Command)),
                                                  .isUserTransaction = Command::isUserTransaction,
                                                  .isPersistent = Command::isPersistent(params),
                                                  .callerHandlesRefusal = Command::callerHandlesRefusal});
        if constexpr (std::same_as<Result, Empty>) return Promise<>(answer);
        else return answer.then(noOwner, parseResult<Result>);
    }

    template <std::derived_from<ClientCommand> Command>
        requires std::is_empty_v<typename Command::Params>
    auto runCommand() {
        return runCommand<Command>({});
    }

    virtual Handle<GameServerProxy> serverProxy() const = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;
    /// Resolves when the session is back.
    virtual Task<> resume() = 0;
    /// Told to the server from the next socket on.
    virtual void setMaintenanceWindowId(std::optional<std::int64_t> maintenanceWindowId) = 0;

protected:
    virtual Task<Json> runSerializedCommand(SerializableClientCommand command) = 0;

private:
    static std::string commandName(const std::type_info& command);

    template <class Params>
    static Json writeParams(const Params& params) {
        if constexpr (std::same_as<Params, Empty>) return {};
        else if constexpr (std::is_empty_v<Params>) return Json::object();
        else return toJson(params);
    }

    template <class Result>
    static Ref<Result> parseResult(const Json& resultData) {
        if constexpr (std::is_empty_v<Result>) return makeRef<Result>();
        else return fromJson<Ref<Result>>(resultData);
    }
};

/// Runs a command on the registered connection service.
template <std::derived_from<ClientCommand> Command>
auto runCommand(const typename Command::Params& params) {
    return getService<ConnectionServiceApi>()->runCommand<Command>(params);
}

template <std::derived_from<ClientCommand> Command>
    requires std::is_empty_v<typename Command::Params>
auto runCommand() {
    return runCommand<Command>({});
}

/// The topic of that class on the registered connection service.
template <std::derived_from<Topic> T>
Handle<T> getTopic() {
    return getService<ConnectionServiceApi>()->serverProxy()->getTopic<T>();
}

} // namespace tidelark
