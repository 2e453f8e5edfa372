// The fixture for services against the real local server, in this process.
#pragma once

#include "server/fronts/in_process_server.h"
#include "tests/services/player_services.h"

namespace tidelark {

class LocalGame : public WithPlayerServices<ConnectionRig> {
protected:
    ~LocalGame() override { runtime.reset(); }

    void SetUp() override {
        ConnectionRig::SetUp();
        useServerAt("http://game.example");
        addConnectionService();
        addPlayerServices();
    }

    void logIn() {
        presentCredentials();
        ASSERT_TRUE(runUntil([this] { return connected(); }));
        await(gameDataService->getGlobalGameData(false));
        await(userService->loginUser(""));
        userService->finalizeLogin();
        runFrames(10);
    }

    /// Of both the client and the server. Only their data folders remain.
    void restart() {
        runtime.emplace();
        host.kill();
        host.restart();
        SetUp();
    }

    /// By dotted path into the player's record.
    Json serverValue(std::string_view path) { return Json::parse(host->playerValue(path).dump()); }

    server::InProcessServer host{{}, testPlatform.clock};

private:
    std::unique_ptr<HttpClient> _http = host.makeHttpClient();
    std::unique_ptr<WebSocketClient> _sockets = host.makeWebSocketClient();
    Platform _platform{{.dataFolder = testPlatform.folder.path()}, testPlatform.clock, *_http, *_sockets};
};

} // namespace tidelark
