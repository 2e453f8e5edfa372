/*
 * Drives the client's side of the session protocol against fake sockets: the opening handshake,
 * numbering and acknowledgement, resuming, compression, retries and the measuring of the server's
 * clock. The test acts as the server, moves time in frames and reads back the frames that the
 * newest socket has carried. After a reconnect, peer() and frames() therefore speak of the new
 * socket alone. Several tests depend on exactly how many frames or seconds have passed, so a
 * change of timing in the transport will show here.
 */
#include "connection/debug/debug_commands.h"
#include "connection/transport/frame_queues.h"
#include "connection/transport/transport_ping.h"
#include "platform/codec/base64.h"
#include "platform/codec/compression.h"
#include "tests/connection/scripted_session.h"

#include <gmock/gmock.h>

namespace tidelark {
namespace {

using enum RequestErrorCode;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

struct Transport : ScriptedSession {
    static void sendLine(const std::string& line = "line") { runCommand<LogCommand>({line, Instant()}).done(); }

    /// Each frame's type, with the number of an envelope.
    std::vector<std::string> outline() {
        std::vector<std::string> lines;
        for (const Json& frame : frames()) {
            // An envelope appears as its bare number, such as "3", and any other frame as its
            // type, so a single list shows both the order and what was resent.
            const Json* number = frame.find("sequenceNumber");
            lines.push_back(number ? number->toString() : frame["type"].asString());
        }
        return lines;
    }

    // The frames run by settle are enough for the client to open its next socket, so shakeHands
    // can follow directly and will meet the new one.
    void loseSocket() {
        peer().close();
        settle();
    }
};

TEST_F(Transport, OpensWithTheCredentialsAndSendsWhatWaited) {
    sendLine();
    sendLine();
    // Without credentials no socket is opened, so the two lines wait and go out after the
    // handshake as 0 and 1.
    EXPECT_THAT(sockets.peers, IsEmpty());
    presentCredentials("token");
    shakeHands("CREATED");

    const WebSocketRequest& request = peer().request;
    EXPECT_EQ(request.url, "wss://game.example/ws-api/");
    EXPECT_THAT(std::vector(request.headers.begin(), request.headers.end()),
                ElementsAre(Pair("network-id", "ANONYMOUS_DEVICE"), Pair("network-user-id", "token"),
                            Pair("authorization", "token"), Pair("Session-Id", testing::SizeIs(36)),
                            Pair("client-os", "android"), Pair("client-version", "1.2.1.394623"),
                            Pair("client-time", "2025-06-02T12:00:00Z"), Pair("client-time-offset", "0"),
                            Pair("client-time-latency", "0")));
    EXPECT_THAT(outline(), ElementsAre("ClientInitMessage", "StartMessage", "PingMessage", "0", "1"));
    // Two members are too few for the session, checkpoint and acknowledgement that a resuming init
    // carries.
    EXPECT_EQ(frames().front().size(), 2u);
}

// The five lines are numbered 0 to 4. The first acknowledgement covers 0 and 1, the one in the
// resuming handshake covers 2, and so only 3 and 4 are sent again.
TEST_F(Transport, ResumesWithItsIdentityAndResendsWhatIsUnacknowledged) {
    establishSession();
    for (int count = 0; count < 5; ++count) sendLine();
    sendFrame("AckMessage", {{"ackSequenceNumber", 1}});
    // An answer to an unknown command is acknowledged all the same. It was the server's number 0,
    // which the init of the next socket repeats.
    push(R"({"commandMessageId": "unknown", "type": "ClientCommandResponse"})");
    EXPECT_EQ(frames("AckMessage").at(0)["ackSequenceNumber"], 0);

    // Both values change while a socket is open, and appear in the headers of the next one.
    connectionSetup->userId = "user";
    connection->setMaintenanceWindowId(12);
    loseSocket();
    shakeHands("RESUMED", 2);
    EXPECT_THAT(outline(), ElementsAre("ClientInitMessage", "StartMessage", "PingMessage", "3", "4"));
    const Json init = frames().front();
    EXPECT_EQ(init["sessionId"], "session");
    EXPECT_EQ(init["checkpoint"], 7);
    EXPECT_EQ(init["ackSequenceNumber"], 0);
    EXPECT_EQ(peer().request.headers.get("client-userid"), "user");
    EXPECT_EQ(peer().request.headers.get("maintenance-window-id"), "12");
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(Transport, ALogoutForgetsTheSessionAndWhatWasNotAcknowledged) {
    establishSession();
    sendLine();
    sendLine();
    withdrawCredentials();
    sendLine("after the logout");

    // Whoever logs in next starts a session of their own, and hears nothing of the last one's.
    presentCredentials("another-token");
    shakeHands("CREATED");
    // The single envelope is the line sent after the logout, and numbering begins again at 0. The
    // two older lines are gone.
    EXPECT_THAT(outline(), ElementsAre("ClientInitMessage", "StartMessage", "PingMessage", "0"));
    EXPECT_EQ(frames().front().size(), 2u);
    EXPECT_EQ(frames("EncapsulatedMessage").at(0)["payload"]["command"]["params"]["message"], "after the logout");
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(Transport, CompressesFromOneUnitOverTheLimit) {
    establishSession();
    // With the clock stopped, the envelopes differ in length only by their lines.
    const auto send = [&](std::size_t letters) {
        // Reading the frames runs the clock on, so it is set back before each line.
        clock.setUtcTicks(ManualClock::DEFAULT_START);
        std::string line;
        while (letters--) line += "é";
        sendLine(line);
        return frames("EncapsulatedMessage").back();
    };
    // What an empty line leaves of the limit. The envelopes of this test are numbered 0, 1 and 2,
    // so the number's own length stays the same. Each é is one UTF-16 unit but two bytes of UTF-8,
    // so this many of them reach exactly 102400 units and far more bytes, which shows that the
    // limit is not in bytes.
    const std::size_t room = 102400 - send(0).toString().size();
    EXPECT_EQ(send(room)["format"], "DEFAULT");
    const Json packed = send(room + 1);
    EXPECT_EQ(packed["format"], "BASE64_GZIP");
    const Json payload = Json::parse(decompress(decodeBase64(packed["payload"].asString())));
    EXPECT_EQ(payload["command"]["params"]["message"].asString().size(), 2 * (room + 1));
}

TEST_F(Transport, ReportsWhatItCannotReadAndGoesOn) {
    establishSession();
    // This frame is passed over without a failure, unlike the ones below.
    peer().send("X");
    settle();
    EXPECT_THAT(failures, IsEmpty());

    for (const char* frame : {"{", "null", R"({"type": "Unheard"})"}) peer().send(frame);
    push(R"({"topic": "nowhere", "type": "ClientCommandResponse"})");
    // Three unreadable frames and one message for an unknown topic, each reported on its own. The
    // ping that follows is still answered on the same socket.
    EXPECT_EQ(failureCodes(), std::vector(4, UNKNOWN_ERROR));
    EXPECT_EQ(failures.back().as<Exception>()->cause().message(), "Invalid topic ID nowhere");

    sendFrame("PingMessage", {{"pingId", 9}});
    EXPECT_EQ(frames("PongMessage").at(0)["pingId"], 9);
}

TEST_F(Transport, HandlesWhatCameBeforeACloseAndNothingAfterAPause) {
    const std::string error = R"({"sequenceNumber": 0, "type": "EncapsulatedMessage",
        "payload": {"exception": {"errorCode": "INVALID_SESSION_ID"}, "type": "ServerErrorMessage"}})";
    establishSession();
    // No frame is run between the message and the close, so the message is still unread when the
    // socket goes.
    peer().send(error);
    loseSocket();
    EXPECT_THAT(failureCodes(), ElementsAre(INVALID_SESSION_ID));

    // One large enough to be read on a worker is still there when the pause comes; a small one is handled at once.
    shakeHands("RESUMED");
    // Spaces after the JSON leave its meaning alone and only make the frame too long to be read at
    // once.
    const std::string padding(SendQueue::MAX_INLINE_LENGTH, ' ');
    peer().send(error + padding);
    runFrames(1);
    connection->pause();
    settle();
    // Still the one failure from before: the large message was dropped by the pause. The small one
    // below is handled within its single frame, and makes two.
    EXPECT_EQ(failures.size(), 1u);

    connection->resume().done();
    shakeHands("RESUMED");
    peer().send(error);
    runFrames(1);
    connection->pause();
    settle();
    EXPECT_EQ(failures.size(), 2u);
}

TEST_F(Transport, HandlesALargeFrameOnlyAfterTheFrameOfItsParse) {
    // With workers on this thread, parsing a large answer and reading it in one frame would add up to one long frame.
    const std::string error = R"({"sequenceNumber": 0, "type": "EncapsulatedMessage",
        "payload": {"exception": {"errorCode": "INVALID_SESSION_ID"}, "type": "ServerErrorMessage"}})";
    establishSession();
    peer().send(error + std::string(SendQueue::MAX_INLINE_LENGTH, ' '));
    int frames = 0;
    // The failures are looked at before each frame, so the counter ends as the number of frames
    // needed. The bound of 10 keeps a lost message from looping forever.
    for (; failures.empty() && frames < 10; ++frames) runFrames(1);
    EXPECT_THAT(failureCodes(), ElementsAre(INVALID_SESSION_ID));
    EXPECT_EQ(frames, 4);
}

TEST_F(Transport, GivesUpThirtySecondsAfterTheFirstAttempt) {
    presentCredentials();
    const auto outcome = connection->resume();
    // A new attempt comes between 1.9 and 2.1 seconds after a refusal. Ten rounds take 21 seconds
    // and leave an eleventh socket open and unanswered. With the 8.8 seconds that follow, 29.8
    // have passed and nothing has failed yet; the last 5 go past the 30.
    for (int attempt = 1; attempt <= 10; ++attempt) {
        ASSERT_EQ(std::ssize(sockets.peers), attempt);
        peer().fail("refused");
        runSeconds(1.9);
        ASSERT_EQ(std::ssize(sockets.peers), attempt);
        runSeconds(0.2);
    }
    runSeconds(8.8);
    EXPECT_THAT(failures, IsEmpty());
    runSeconds(5);
    ASSERT_THAT(failureCodes(), ElementsAre(BACKEND_UNAVAILABLE));
    // The failure keeps the last refusal as its cause, and the promise of the resume is rejected
    // with the very same error.
    EXPECT_EQ(failures[0].as<Exception>()->cause().message(), "refused");
    EXPECT_EQ(outcome.error(), failures[0]);
    EXPECT_EQ(sockets.peers.size(), 11u);
}

TEST_F(Transport, StaysQuietWhenPausedBetweenTwoAttempts) {
    presentCredentials();
    peer().fail();
    settle();
    connection->pause();
    // Long enough for many retries, had the pause not called off the one that was due.
    runSeconds(60);
    EXPECT_EQ(sockets.peers.size(), 1u);
    const auto resumed = connection->resume();
    shakeHands("CREATED");
    EXPECT_TRUE(resumed.isResolved());
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(Transport, AStopEndsTheWaitOfAResume) {
    presentCredentials();
    connection->pause();
    const auto resumed = connection->resume();
    settle();
    ASSERT_TRUE(resumed.isPending());
    connection->stop();
    // The caller sees a cancellation and not a failure, since the stop was asked for.
    EXPECT_TRUE(resumed.isCancelled());

    // The window's own failure still reaches the caller as itself.
    connection->serverProxy()->start();
    const auto again = connection->resume();
    runSeconds(31);
    EXPECT_THAT(failureCodes(), ElementsAre(BACKEND_UNAVAILABLE));
    EXPECT_EQ(again.error(), failures[0]);
}

TEST_F(Transport, MeasuresTheServersClock) {
    std::vector<std::pair<double, double>> estimates;
    eventBus().Subscribe<ServerTimeOffsetUpdatedEvent>(connection, [&](const ServerTimeOffsetUpdatedEvent& event) {
        estimates.emplace_back(event.serverTimeOffset.totalMilliseconds(), event.roundTripLatency.totalMilliseconds());
    });
    const Instant start = *Instant::parse("2025-06-02T10:00:00Z");
    const auto at = [&](int milliseconds) { return start + Duration::fromMilliseconds(milliseconds); };
    // From here on only the test moves the clock, so every time in the formulas is exact.
    clockRuns = false;
    clock.setUtcTicks(start.ticks);
    establishSession();

    clock.setUtcTicks(at(400).ticks);
    // Ping 0 left at 0 ms and its answer arrives at 400. The offset is ((5100 - 0) + (5300 - 400))
    // / 2 = 5000, and the latency (400 - 0) - (5300 - 5100) = 200. The id 5 was never sent and the
    // second 0 is a repeat, so neither gives an estimate.
    for (const int pingId : {5, 0, 0})
        sendFrame("PongMessage",
                  {{"pingId", pingId}, {"pingReceivedTime", at(5100).toString()}, {"timestamp", at(5300).toString()}});
    // Frames go by until ping 1 is sent, while the clock still reads 400. The answer's times then
    // give an offset of (-2 - 1) / 2, reported as -1, and a latency of 0 - 1 = -1: negative values
    // are passed on as they are.
    runSeconds(15);
    sendFrame("PongMessage",
              {{"pingId", 1}, {"pingReceivedTime", at(398).toString()}, {"timestamp", at(399).toString()}});
    loseSocket();
    shakeHands("RESUMED");
    // The last pair comes from replacing the socket, which sets the estimate back to zero.
    EXPECT_THAT(estimates, ElementsAre(Pair(5000, 200), Pair(-1, -1), Pair(0, 0)));
}

} // namespace
} // namespace tidelark
