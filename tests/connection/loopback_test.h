// A fixture with the real local server on a loopback port, real sockets, and a clock that the test moves.
#pragma once

#include "connection/accounts/auth_service.h"
#include "connection/accounts/guest_auth_provider.h"
#include "connection/accounts/guest_service.h"
#include "connection/boot/boot_service.h"
#include "connection/http/request_service.h"
#include "platform/log.h"
#include "platform/net/system_network.h"
#include "server/fronts/socket_server.h"
#include "tests/connection/connection_rig.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <mutex>

namespace tidelark {

// One object answers for both the auth service and the request service. A request to reload is
// only recorded in `reloads`; a test that wants the restart calls restartGame itself.
struct TestAuthSetup : Object, IAuthServiceSetupData, IRequestServiceSetupData {
    std::vector<Ref<IAuthProvider>> providers() const override { return providerList; }
    std::string oldAuthStateKey() const override { return "old.AuthState"; }
    void reloadNextFrame(std::string message) override { reloads.push_back(message); }
    std::string getClientVersion() const override { return BuildInfo::clientVersion(); }

    std::vector<Ref<IAuthProvider>> providerList{makeRef<GuestAuthProvider>(nullptr)};
    std::vector<std::string> reloads;
};

// Registers the auth service after the three other account services and gives back its handle.
// Nothing here logs in.
inline Handle<AuthServiceApi> addAccountServices(const Ref<TestAuthSetup>& setup) {
    const auto locator = ServiceLocator::instance();
    locator->register_<RequestServiceApi>(makeRef<RequestService>(setup));
    locator->register_<BootServiceApi>(makeRef<BootService>());
    locator->register_<GuestServiceApi>(makeRef<GuestService>());
    return locator->register_<AuthServiceApi>(makeRef<AuthService>(setup));
}

class LoopbackTest : public ConnectionRig {
protected:
    struct WatchedHttp : HttpClient {
        // Keeps a copy before the request is moved on to the real client. The list is not cleared
        // by restartGame, so it covers all runs of a test.
        HttpRequestId send(HttpRequest request, HttpCallbacks callbacks) override {
            requests.push_back(request);
            return client->send(std::move(request), std::move(callbacks));
        }
        void abort(HttpRequestId request) override { client->abort(request); }
        void abortAll() override { client->abortAll(); }
        void pump() override { client->pump(); }

        std::unique_ptr<HttpClient> client;
        std::vector<HttpRequest> requests;
    };

    // The platform was given `http` and `*_sockets`, so it goes before them, and the runtime goes
    // before the platform.
    ~LoopbackTest() override {
        runtime.reset();
        _platform.reset();
    }

    // `serverOptions` is read here, so a derived fixture has to fill it before calling this. The
    // server and both clients are made once and serve every later restart.
    void SetUp() override {
        host.emplace(serverOptions);
        http.client = makeSystemHttpClient(host->certificateFile());
        _sockets = makeSystemWebSocketClient(host->certificateFile());
        restartGame();
    }

    // Needs `host` to be running. An override, for example one that gives the secure address,
    // applies both to the launch settings and to the accounts and connection added later.
    virtual std::string serverUrl() const { return host->plainUrl(); }

    /// A new run on the same device.
    void restartGame() {
        // The old run is gone completely before the new one begins. The data folder and the server
        // are kept, so what the game saved is found again.
        runtime.reset();
        _platform.reset();
        _platform.emplace(LaunchSettings{.dataFolder = testPlatform.folder.path(),
                                         .contentFolder = serverOptions.contentFolder,
                                         .configUrl = serverUrl()},
                          testPlatform.clock, http, *_sockets);
        runtime.emplace();
        ConnectionRig::SetUp();
    }

    // Only sets the services up: presenting credentials and waiting for a session are left to the
    // test.
    Handle<AuthServiceApi> addAccountsAndConnection() {
        useServerAt(serverUrl());
        const auto auth = addAccountServices(makeRef<TestAuthSetup>());
        Node::create("Sockets")->addComponent<WebSocketDefereredActionHandler>();
        const auto service = makeRef<ConnectionService>(connectionSetup);
        ServiceLocator::instance()->register_<ConnectionServiceApi>(service);
        connection = service;
        return auth;
    }

    bool pumpUntil(const std::function<bool()>& condition) {
        // Each frame is followed by 200 microseconds of real sleep, which equals the default
        // `secondsPerFrame`. A test can raise that value to hurry game time: at 0.25, five game
        // seconds take 20 frames. The limit of 30 seconds is real time and is not affected.
        for (const RealClock patience; !condition(); ::usleep(200)) {
            if (patience.monotonicSeconds() > 30) return false;
            testPlatform.clock.advance(secondsPerFrame);
            runtime->frame(secondsPerFrame);
        }
        return true;
    }

    template <class T>
    T waitFor(const Promise<T>& promise) {
        // The outcome of the wait is not looked at, so after 30 seconds result() is called on a
        // promise that is still pending.
        pumpUntil([&] { return !promise.isPending(); });
        return promise.result();
    }

    std::string wholeLog() {
        const std::scoped_lock lock(_logMutex);
        return _log;
    }

private:
    std::mutex _logMutex;
    std::string _log;
    // The mutex and the text are declared first, so they outlive this listener and its callback.
    LogListener _listener{[this](LogLevel, std::string_view line) {
        const std::scoped_lock lock(_logMutex);
        _log.append(line) += '\n';
    }};

protected:
    server::ServerOptions serverOptions;
    std::optional<server::SocketServer> host;
    WatchedHttp http;
    double secondsPerFrame = 0.0002;

private:
    std::unique_ptr<WebSocketClient> _sockets;
    std::optional<Platform> _platform;
};

} // namespace tidelark
