// The least of a game that can hold a session: the base managers, a runtime configuration and a connection service.
#pragma once

#include "connection/accounts/auth_events.h"
#include "connection/config/build_info.h"
#include "connection/config/runtime_config.h"
#include "connection/connection_service.h"
#include "connection/transport/web_socket_deferered_action_handler.h"
#include "tests/core/core_test.h"

namespace tidelark {

// A test calls useServerAt() and addConnectionService() before presentCredentials(), because the
// publisher and the connection exist only from then on.
class ConnectionRig : public CoreTest {
protected:
    // Answers with one configuration that never changes and never reports maintenance, so no
    // request for it is made.
    struct FixedConfig : RuntimeConfigServiceApi {
        explicit FixedConfig(std::string url) : config(makeRef<RuntimeConfig>(RuntimeConfig{std::move(url)})) {}
        Ref<RuntimeConfig> getCachedRuntimeConfig() const override { return config; }
        bool isInMaintenanceMode() const override { return false; }
        Ref<RuntimeConfig> config;
    };

    struct SetupData : IConnectionServiceSetupData {
        std::string getUserId() const override { return userId; }
        std::string getClientVersion() const override { return BuildInfo::clientVersion(); }
        std::string userId;
    };

    void useServerAt(std::string url) {
        ServiceLocator::instance()->register_<RuntimeConfigServiceApi>(makeRef<FixedConfig>(std::move(url)));
    }

    void addConnectionService() {
        Node::create("Sockets")->addComponent<WebSocketDefereredActionHandler>();
        // The service shares connectionSetup with the test, which can therefore still change the
        // user id through it.
        const auto service = makeRef<ConnectionService>(connectionSetup);
        ServiceLocator::instance()->register_<ConnectionServiceApi>(service);
        connection = service;
        // Gathers the failures in the order they are published; tests count on that order when
        // they pick one by its position.
        eventHub().subscribe<ServiceExceptionEvent>(
            connection, [this](const ServiceExceptionEvent& event) { failures.push_back(event.error); });
        // Takes the place of the authentication service as publisher, in the connection's name. A
        // test that adds the real service has to unregister it under that same name first.
        _credentials = eventHub().registerPublisher<AuthCredentialsUpdatedEvent>(connection);
        runFrames();
    }

    /// Starts the session, as the authentication service would.
    void presentCredentials(const std::string& guestToken = "0123456789abcdef0123456789abcdef") {
        // The guest token serves as both user id and token.
        const auto credentials =
            makeRef<AuthCredentials>(AuthCredentials{SNID::ANONYMOUS_DEVICE, guestToken, guestToken});
        _credentials.publishEvent(AuthCredentialsUpdatedEvent(credentials)).done();
        runFrames();
    }

    /// Logs out, as switching account does.
    void withdrawCredentials() {
        // Null credentials are what tells the connection that nobody is logged in any more.
        _credentials.publishEvent(AuthCredentialsUpdatedEvent(nullptr)).done();
        runFrames();
    }

    // Needs addConnectionService() to have run, as connection is empty before it.
    bool connected() const { return connection->serverProxy()->connected(); }

    std::vector<RequestErrorCode> failureCodes() const {
        std::vector<RequestErrorCode> codes;
        // Every failure recorded so far must be a RequestException, for the cast's result is used
        // unchecked.
        for (const Error& failure : failures) codes.push_back(failure.as<RequestException>()->errorCode);
        return codes;
    }

    Ref<SetupData> connectionSetup = makeRef<SetupData>();
    Handle<ConnectionService> connection;
    /// What each ServiceExceptionEvent carried.
    std::vector<Error> failures;

private:
    // Without a publisher until addConnectionService() assigns one.
    EventHubChannel<AuthCredentialsUpdatedEvent> _credentials;
};

} // namespace tidelark
