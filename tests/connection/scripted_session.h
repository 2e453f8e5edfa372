// A fixture in which the test plays the game server's side of the session. Each step runs the frames that it needs.
//
//     const auto kept = fishService->keepFish();
//     answer("KeepFishCommand", R"({"coins": 5})", R"({"wallet": {"virtual": 105}})");
#pragma once

#include "tests/connection/connection_rig.h"

namespace tidelark {

class ScriptedSession : public ConnectionRig {
protected:
    void SetUp() override {
        ConnectionRig::SetUp();
        useServerAt("https://game.example");
        addConnectionService();
    }

    void beforeFrame(double seconds) override {
        if (clockRuns) clock.advance(seconds);
    }
    /// Lets whatever is under way reach the other side.
    void settle() { runFrames(4); }
    FakeSocketPeer& peer() { return sockets.peers.back(); }

    void establishSession() {
        presentCredentials();
        shakeHands("CREATED");
    }

    /// Accepts the newest socket and answers its ClientInitMessage.
    void shakeHands(const std::string& status, Json ackSequenceNumber = {}) {
        peer().accept();
        settle();
        sendFrame("ServerInitMessage", {{"sessionId", "session"},
                                        {"checkpoint", 7},
                                        {"sessionStatus", status},
                                        {"ackSequenceNumber", std::move(ackSequenceNumber)}});
    }

    void sendFrame(const std::string& type, Json::Members members) {
        Json frame = Json::object(std::move(members));
        frame.set("type", type);
        if (!frame.contains("timestamp")) frame.set("timestamp", Instant{clock.utcTicks()}.toString());
        peer().send(frame.toString());
        settle();
    }

    /// Sends an application message, such as a topic's.
    void push(std::string_view message) {
        sendFrame("EncapsulatedMessage",
                  {{"sequenceNumber", _nextSequenceNumber++}, {"payload", Json::parse(message)}});
    }

    /// The frames that the newest socket has carried from the client, of one type or of all.
    std::vector<Json> frames(std::string_view type = {}) {
        settle();
        std::vector<Json> found;
        for (const auto& text : peer().received)
            if (Json frame = Json::parse(text); type.empty() || frame["type"] == type)
                found.push_back(std::move(frame));
        return found;
    }

    /// The commands sent and not yet answered, oldest first: {"params", "type", "id"}.
    std::vector<Json> openCommands() {
        std::vector<Json> commands;
        for (const Json& frame : frames("EncapsulatedMessage")) {
            const Json& request = frame["payload"];
            if (!request.contains("command") || contains(_answered, request["id"])) continue;
            commands.push_back(request["command"]);
            commands.back().set("id", request["id"]);
        }
        return commands;
    }

    /// Answers the oldest open command of that type, and gives its parameters.
    Json answer(std::string_view type, std::string_view result = "{}", std::string_view sideband = "null") {
        return respond(type, {{"result", Json::parse(result)}, {"sideband", Json::parse(sideband)}});
    }

    Json respond(std::string_view type, Json::Members members) {
        for (const Json& command : openCommands()) {
            if (command["type"] != type) continue;
            _answered.push_back(command["id"]);
            members.insert(members.end(), {{"commandMessageId", command["id"]}, {"type", "ClientCommandResponse"}});
            push(Json::object(std::move(members)).toString());
            return command["params"];
        }
        throw InvalidOperation(fmt::format("No {} is waiting for an answer", type));
    }

    ManualClock& clock = testPlatform.clock;
    FakeWebSocketClient& sockets = testPlatform.sockets;
    bool clockRuns = true;

private:
    int _nextSequenceNumber = 0;
    std::vector<Json> _answered;
};

/// The same, with the session already established.
class EstablishedSession : public ScriptedSession {
protected:
    void SetUp() override {
        ScriptedSession::SetUp();
        establishSession();
    }
};

} // namespace tidelark
