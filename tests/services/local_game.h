// The fixture for services against the real local server, in this process.
#pragma once

#include "server/fronts/in_process_server.h"
#include "tests/services/player_services.h"

namespace tidelark {

/// Every value that the server holds must have reached the client, under the same name.
inline void expectMirrored(const Json& held, const Json& mirrored, const std::string& path) {
    if (held.isObject()) {
        for (const auto& [name, value] : held.members()) expectMirrored(value, mirrored[name], path + "." + name);
    } else if (held.isArray()) {
        ASSERT_EQ(held.size(), mirrored.size()) << path;
        // A changed rod moves to the end of the client's list.
        for (size_t index = 0; index < held.size(); ++index) {
            const Json& item = held[index];
            const auto hasSameId = [&](const Json& other) { return other["id"] == item["id"]; };
            expectMirrored(item, item.contains("id") ? firstOrDefault(mirrored.elements(), hasSameId) : mirrored[index],
                           path + "[]");
        }
    } else if (held.isNumber() && mirrored.isNumber()) {
        EXPECT_FLOAT_EQ(held.asFloat(), mirrored.asFloat()) << path;
    } else if (const auto time = held.isString() ? Instant::parse(held.asString()) : std::nullopt;
               time && mirrored.isString()) {
        EXPECT_EQ(time, Instant::parse(mirrored.asString())) << path;
    } else if (!held.isNull()) {
        EXPECT_EQ(held.toString(), mirrored.toString()) << path;
    }
}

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
