// The fixture for services against the real local server, in this process.
#pragma once

#include "server/fronts/in_process_server.h"
#include "tests/services/player_services.h"
#include "tools/drive/player_differences.h"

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

    /// The client's whole player equals the server's. That needs the progression services too.
    void expectInStep(std::string_view step = "") {
        SCOPED_TRACE(step);
        runFrames(10);
        EXPECT_TRUE(failures.empty()) << failures.front().toString();

        // The client takes these two from the social profile.
        Json held = serverValue("");
        held.set("username", surroundings->profile.name);
        held.set("profilePicURL", surroundings->profile.imageUrl);
        EXPECT_EQ(playerDifferences(held, toJson(user())), std::vector<std::string>());
    }

    /// By dotted path into the player's record.
    Json serverValue(std::string_view path) { return Json::parse(host->playerValue(path).dump()); }

    /// The tests keep a fish as soon as it bites, with no fight to wait out; the server's refusal of such a keep
    /// is the server tests' to play.
    static server::ServerOptions keepsWithoutAFight() {
        server::ServerOptions options;
        options.limits.fightPercentBeforeKeep = 0;
        return options;
    }

    server::InProcessServer host{keepsWithoutAFight(), testPlatform.clock};

private:
    std::unique_ptr<HttpClient> _http = host.makeHttpClient();
    std::unique_ptr<WebSocketClient> _sockets = host.makeWebSocketClient();
    Platform _platform{{.dataFolder = testPlatform.folder.path()}, testPlatform.clock, *_http, *_sockets};
};

} // namespace tidelark
