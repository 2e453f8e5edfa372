// Owns the server proxy. It starts the session as soon as there are credentials, supplies its address and headers,
// and publishes its state and every failure.
#pragma once

#include "connection/connection_events.h"
#include "connection/connection_service_api.h"

namespace tidelark {

struct AuthCredentials;
struct AuthCredentialsUpdatedEvent;
struct MaintenanceStatusUpdatedEvent;

class IConnectionServiceSetupData {
public:
    virtual ~IConnectionServiceSetupData() = default;

    /// Makes a GameServerProxyImpl unless overridden.
    virtual Ref<GameServerProxy> createGameServerProxy(Handle<ConnectionService> connectionService,
                                                       UrlSupplier urlSupplier, RequestDecorator requestDecorator);
    /// Empty before login.
    virtual std::string getUserId() const = 0;
    virtual std::string getClientVersion() const = 0;
};

class ConnectionService : public ConnectionServiceApi, public ServiceLocator::IDestroy {
public:
    explicit ConnectionService(Ref<IConnectionServiceSetupData> setupData);

    Handle<GameServerProxy> serverProxy() const override { return _serverProxy; }
    void stop() override { _serverProxy->stop(); }
    void pause() override { _serverProxy->pause(); }
    Task<> resume() override { return _serverProxy->resume(); }
    void setMaintenanceWindowId(std::optional<std::int64_t> id) override { _maintenanceWindowId = id; }
    void destroy() override;

    /// `error` holds a RequestException.
    void publishServiceException(const Error& error);

private:
    Task<Json> runSerializedCommand(SerializableClientCommand command) override;

    void decorateRequest(HttpHeaders& headers) const;
    void publishConnectionStatus(bool connected);
    void handleCredentials(const AuthCredentialsUpdatedEvent& event);
    void handleMaintenance(const MaintenanceStatusUpdatedEvent& event);

    Ref<IConnectionServiceSetupData> _setupData;
    std::string _sessionID;
    EventHubChannel<ServiceExceptionEvent> _serviceExceptionEventChannel;
    EventHubChannel<ConnectionStatusEvent> _connectionStatusEventChannel;
    Ref<GameServerProxy> _serverProxy;
    Ref<AuthCredentials> _authCredentials;
    std::optional<std::int64_t> _maintenanceWindowId;
};

} // namespace tidelark
