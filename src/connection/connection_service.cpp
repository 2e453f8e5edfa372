/*
 * Ties the server proxy to the rest of the client. Credentials and maintenance updates come in as
 * events: the first start or end the session, the second may become a ServiceExceptionEvent. The
 * proxy calls back for its URL and its headers, so both are worked out when it asks and reflect
 * the credentials and window id held at that moment. Its status changes and failures go out again
 * through the two hub channels registered in the constructor.
 */
#include "connection/connection_service.h"

#include "connection/accounts/auth_events.h"
#include "connection/config/build_info.h"
#include "connection/config/maintenance_status.h"
#include "connection/config/runtime_config.h"
#include "connection/game_server_proxy_impl.h"
#include "core/time/time_util.h"
#include "engine/describe/enums.h"
#include "engine/runtime/frame_system.h"
#include "engine/strings/format.h"
#include "platform/codec/secure_random.h"
#include "platform/net/http_headers.h"

namespace tidelark {
namespace {

/// The server is chosen once a run: a soft restart reconnects to the same one.
thread_local Ref<RuntimeConfig> bootTimeConfig;
const FrameSystem forgetBootTimeConfig(FramePhase::Network, nullptr, [] { bootTimeConfig = nullptr; });

std::string webSocketUrl() {
    if (!bootTimeConfig) bootTimeConfig = getService<RuntimeConfigServiceApi>()->getCachedRuntimeConfig();
    std::string address = bootTimeConfig->gameServerURL;
    if (address.starts_with("http")) address.replace(0, 4, "ws");
    return address + "/ws-api/";
}

// Takes seconds and writes milliseconds: 0.25 becomes 250.
std::string millisecondsText(float seconds) {
    return invariantText(seconds * 1000);
}

} // namespace

Ref<GameServerProxy> IConnectionServiceSetupData::createGameServerProxy(Handle<ConnectionService> connectionService,
                                                                        UrlSupplier urlSupplier,
                                                                        RequestDecorator requestDecorator) {
    return makeRef<GameServerProxyImpl>(std::move(connectionService), std::move(urlSupplier),
                                        std::move(requestDecorator));
}

ConnectionService::ConnectionService(Ref<IConnectionServiceSetupData> setupData)
    : _setupData(std::move(setupData)), _sessionID(newGuid()) {
    _serviceExceptionEventChannel = eventHub().registerPublisher<ServiceExceptionEvent>(this);
    // The callback reads _serverProxy, which is assigned only below, so it must not run before the
    // constructor has got that far.
    _connectionStatusEventChannel = eventHub().registerPublisher<ConnectionStatusEvent>(
        this, [this] { return std::vector{ConnectionStatusEvent(_serverProxy->connected())}; });

    _serverProxy = _setupData->createGameServerProxy(this, webSocketUrl, {this, &ConnectionService::decorateRequest});
    _serverProxy->connectionStatusChanged().connect(this, &ConnectionService::publishConnectionStatus);

    // Subscribing comes last because the handlers rely on what is set up above: handleCredentials
    // calls the proxy, and handleMaintenance publishes on the exception channel.
    eventHub().subscribe<AuthCredentialsUpdatedEvent>(this, &ConnectionService::handleCredentials);
    eventBus().Subscribe<MaintenanceStatusUpdatedEvent>(this, &ConnectionService::handleMaintenance);
}

void ConnectionService::destroy() {
    // Either hub may already be gone at teardown, so each is checked first. Unsubscribing before
    // the stop keeps a late credentials event from starting the proxy again.
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
    if (EventBusRef::instanceValid()) eventBus().Unsubscribe(this);
    _serverProxy->stop();
}

Task<Json> ConnectionService::runSerializedCommand(SerializableClientCommand command) {
    // A missing proxy is reported through the promise, not thrown, so callers have one path for
    // failures.
    if (!_serverProxy) return Promise<Json>::rejected(Exception("Connection not established"));
    return _serverProxy->runCommand(std::move(command));
}

void ConnectionService::decorateRequest(HttpHeaders& headers) const {
    // Without credentials there is nothing to sign with, so the request is refused by throwing.
    // The user ids and the maintenance window id are left out when absent, not sent empty.
    if (!_authCredentials) throw InvalidOperation("No auth credentials provided");
    headers.set("network-id", enumName(_authCredentials->networkId));
    if (!_authCredentials->networkUserId.empty()) headers.set("network-user-id", _authCredentials->networkUserId);
    headers.set("authorization", _authCredentials->token);
    headers.set("Session-Id", _sessionID);
    if (_maintenanceWindowId) headers.set("maintenance-window-id", std::to_string(*_maintenanceWindowId));
    headers.set("client-os", BuildInfo::clientOs);
    headers.set("client-version", _setupData->getClientVersion());
    headers.set("client-time", Instant::fromUnixSeconds(TimeUtil::now().unixSeconds()).toString());
    headers.set("client-time-offset", millisecondsText(TimeUtil::averageServerTimeOffsetSeconds()));
    headers.set("client-time-latency", millisecondsText(TimeUtil::averageRoundTripLatencySeconds()));
    if (const auto userId = _setupData->getUserId(); !userId.empty()) headers.set("client-userid", userId);
}

void ConnectionService::publishConnectionStatus(bool connected) {
    _connectionStatusEventChannel.publishEvent(ConnectionStatusEvent(connected)).done();
}

void ConnectionService::publishServiceException(const Error& error) {
    _serviceExceptionEventChannel.publishEvent(ServiceExceptionEvent(error)).done();
}

void ConnectionService::handleCredentials(const AuthCredentialsUpdatedEvent& event) {
    // Stored before the proxy starts, because decorateRequest throws while there are no
    // credentials.
    _authCredentials = event.authCredentials;
    // Logged out, as when switching account: a reconnect meanwhile would have no one to sign as, and whoever logs in
    // next has a session of their own.
    if (_authCredentials) _serverProxy->start();
    else _serverProxy->endSession();
}

void ConnectionService::handleMaintenance(const MaintenanceStatusUpdatedEvent& event) {
    // A missing status counts as not limited, but a window mismatch alone still locks the player
    // out. An exempt user is never locked out here, even when both conditions hold.
    const bool limited = event.maintenanceStatus && event.maintenanceStatus->state == MaintenanceState::LIMITED;
    if (!event.userExempt && (event.windowMismatch || limited))
        publishServiceException(RequestException(RequestErrorCode::MAINTENANCE_MODE));
}

} // namespace tidelark
