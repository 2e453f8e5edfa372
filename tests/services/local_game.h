// The fixture for services against the real local server, in this process.
#pragma once

#include "server/fronts/in_process_server.h"
#include "tests/services/player_services.h"

namespace tidelark {

/// What a record writes for a member that it was never sent.
inline bool isBlank(const Json& value) {
    if (value.isObject())
        return std::ranges::all_of(value.members(), [](const auto& member) { return isBlank(member.value); });
    return contains(std::array<std::string, 5>{"null", "false", "0", "\"\"", "[]"}, value.toString());
}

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

/// The other way round: the client must hold nothing that the server does not.
inline void expectNothingExtra(const Json& held, const Json& mirrored, const std::string& path) {
    if (held.isNull()) {
        EXPECT_TRUE(isBlank(mirrored)) << path << " is " << mirrored.toString();
    } else if (mirrored.isObject()) {
        for (const auto& [name, value] : mirrored.members()) expectNothingExtra(held[name], value, path + "." + name);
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

    /// The client's whole player equals the server's. That needs the progression services too.
    void expectInStep(std::string_view step = "") {
        SCOPED_TRACE(step);
        runFrames(10);
        EXPECT_TRUE(failures.empty()) << failures.front().toString();

        // The client takes these two from the social profile.
        Json held = serverValue("");
        held.set("username", surroundings->profile.name);
        held.set("profilePicURL", surroundings->profile.imageUrl);
        const Json client = toJson(user());
        expectMirrored(held, client, "user");
        expectNothingExtra(held, client, "user");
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
