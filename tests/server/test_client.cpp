/*
 * Speaks the session protocol as a test client and sets up the server that the fixture's tests
 * talk to. Waiting means pumping: connecting, running a command and fetching over HTTP each start
 * something and then pump, up to a limit, until the answer is in. Outgoing messages are numbered
 * and kept until acknowledged, so a later connection can resume the session and repeat the rest.
 * Incoming payloads gather in one list, in which responses are found by the id of their request.
 */
#include "tests/server/test_client.h"

#include "platform/codec/digest.h"
#include "server/game/prepared_player.h"

#include <thread>

namespace tidelark::server {
namespace {

/// The in-process front answers within a few pumps; real sockets need real time.
bool pumpUntil(const std::function<void()>& pump, const std::function<bool()>& done) {
    // The first 51 rounds run without a pause; the other 9,949 sleep 2 ms each, so giving up takes
    // about 20 seconds or more.
    for (int round = 0; round < 10'000 && !done(); ++round) {
        pump();
        if (round > 50) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more, since the last permitted pump may have brought the answer.
    return done();
}

} // namespace

void PrintTo(const Json& json, std::ostream* out) {
    *out << json.dump();
}

TestClient::TestClient(WebSocketClient& sockets, std::string url, std::string token)
    : token(std::move(token)), _sockets(sockets), _url(std::move(url)) {}

std::string TestClient::connect() {
    // Both are left over from an earlier connection: an old status would end the wait below at
    // once, and so would a set _ended.
    _status.clear();
    _ended = false;
    const auto sendInit = [this] {
        sendFrame(
            Json{{"sessionId", sessionId}, {"ackSequenceNumber", _lastReceived}, {"type", "ClientInitMessage"}}.dump());
    };
    // The callbacks hold this, so the client must stay at the same address while the socket is in
    // use.
    _socket = _sockets.open({.url = _url,
                             .headers = {{"network-id", networkId},
                                         {"network-user-id", networkUserId.empty() ? token : networkUserId},
                                         {"authorization", token}},
                             .pingIntervalSeconds = pingIntervalSeconds,
                             .silenceTimeoutSeconds = silenceTimeoutSeconds},
                            {.onOpen = sendInit,
                             .onMessage =
                                 [this](std::string text) {
                                     const auto frame = Json::parse(text);
                                     // The server lays some frames out as text: they must read as their values do.
                                     EXPECT_EQ(frame.dump(), text);
                                     receive(frame);
                                 },
                             .onClose = [this](int, std::string) { _ended = true; },
                             .onError = [this](std::string) { _ended = true; }});
    waitUntil([this] { return !_status.empty(); });
    return _status;
}

void TestClient::receive(const Json& frame) {
    const auto& type = frame["type"];
    if (type == "ServerInitMessage") {
        _status = frame["sessionStatus"].text();
        // Another status goes back to the caller of connect(); nothing is started or repeated.
        if (_status != "CREATED" && _status != "RESUMED") return;
        sessionId = frame["sessionId"];
        // Must come before the repeats: with 4, 5 and 6 kept and 5 acknowledged, only 6 is sent
        // again, after the StartMessage.
        forgetUpTo(frame["ackSequenceNumber"]);
        sendFrame(R"({"type":"StartMessage"})");
        for (const auto& envelope : _unacknowledged) sendFrame(envelope.dump());
    } else if (type == "AckMessage") {
        forgetUpTo(frame["ackSequenceNumber"]);
    } else if (type == "EncapsulatedMessage") {
        // Noted even when acknowledges is off, so the next ClientInitMessage still reports it.
        _lastReceived = frame["sequenceNumber"];
        if (acknowledges) sendFrame(Json{{"ackSequenceNumber", _lastReceived}, {"type", "AckMessage"}}.dump());
        messages.push_back(frame["payload"]);
    } else if (type == "PongMessage") {
        pongs.push_back(frame);
    }
}

// An acknowledgement covers all numbers up to its own: with 3, 4 and 5 kept, 4 leaves only 5.
// Without a number it counts as -1, and as numbering starts at 0, nothing is dropped.
void TestClient::forgetUpTo(const Json& number) {
    std::erase_if(_unacknowledged,
                  [&](const Json& sent) { return sent["sequenceNumber"].integer() <= number.integerOr(-1); });
}

void TestClient::sendMessage(Json payload, std::string_view format) {
    _unacknowledged.push_back(
        {{"sequenceNumber", _nextNumber++}, {"payload", payload}, {"format", format}, {"type", "EncapsulatedMessage"}});
    sendFrame(_unacknowledged.back().dump());
}

std::string TestClient::sendCommand(std::string_view type, Json params) {
    // Read before sendMessage() raises the number, so request-7 travels in envelope 7.
    auto id = "request-" + std::to_string(_nextNumber);
    sendMessage({{"id", id}, {"command", {{"params", params}, {"type", type}}}, {"type", "ClientCommandRequest"}});
    return id;
}

bool TestClient::waitUntil(const std::function<bool()>& done) {
    pumpUntil([this] { _sockets.pump(); }, [&] { return _ended || done(); });
    // Asks the condition itself, so an answer that came just before the socket closed still
    // counts.
    return done();
}

Json TestClient::responseTo(std::string_view requestId) const {
    for (const auto& message : messages | std::views::reverse)
        if (message["commandMessageId"] == requestId) return message;
    return {};
}

Json TestClient::run(std::string_view type, Json params) {
    const auto id = sendCommand(type, std::move(params));
    const auto earlier = messages.size();
    // The size is compared first, so the list is searched only after something new has come. On
    // giving up, the result is null.
    waitUntil([&] { return messages.size() > earlier && !responseTo(id).isNull(); });
    return responseTo(id);
}

HttpResponse fetch(HttpClient& http, HttpRequest request, HttpCallbacks callbacks) {
    std::optional<HttpResponse> response;
    // Replaces an onComplete of the caller's; the other callbacks stay. If no response comes
    // within the limit, value() below throws std::bad_optional_access.
    callbacks.onComplete = [&](const HttpResponse& arrived) { response = arrived; };
    http.send(std::move(request), std::move(callbacks));
    pumpUntil([&] { http.pump(); }, [&] { return response.has_value(); });
    return response.value();
}

std::string guestToken(std::string_view name) {
    // Half of the 64 hex digits of a SHA-256, which is 128 bits.
    return toHex(sha256(name)).substr(0, 32);
}

Path preparedPlayersFolder() {
    return executableFolder() / "../../../tests/players";
}

// The order matters: both clients come from the host, and the TestClient keeps a reference to
// *sockets.
void ServerTest::start(ServerOptions options) {
    host.emplace(std::move(options), clock);
    http = host->makeHttpClient();
    sockets = host->makeWebSocketClient();
    client.emplace(*sockets, "ws://server/ws-api/", guestToken("secret-token"));
}

void ServerTest::logInAs(std::string_view preparedPlayer) {
    const auto file = preparedPlayersFolder() / (std::string(preparedPlayer) + ".json");
    start({.preparedPlayer = preparedPlayer.empty() ? Json() : loadPreparedPlayer(file)});
    ASSERT_EQ(client->connect(), "CREATED");
    succeed("UserLoginCommand");
}

Json ServerTest::succeed(std::string_view type, Json params) {
    const auto response = client->run(type, std::move(params));
    // Does not stop the test; the caller then gets whatever "result" reads as in such a response.
    EXPECT_TRUE(response.has("result")) << type << ": " << response.dump();
    sideband = response["sideband"];
    return response["result"];
}

// Runs the command directly and not through succeed(), so sideband keeps what the last success
// left there.
void ServerTest::expectRefused(std::string_view type, Json params) {
    const auto before = value("");
    const auto response = client->run(type, params);
    EXPECT_TRUE(response.has("exception") && !response.has("result")) << type << ' ' << params.dump();
    EXPECT_EQ(value(""), before) << type;
}

} // namespace tidelark::server
