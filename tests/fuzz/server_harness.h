// What the server's fuzz targets share: a server made once in this process, a clock that each input winds back, the
// player's login, and the frames of one input fed to a connection line by line.
#pragma once

#include "server/accounts/guests.h"
#include "server/fronts/in_process_server.h"
#include "server/session/sessions.h"
#include "server/world.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tidelark::server::fuzz {

class RewindableClock final : public Clock {
public:
    double monotonicSeconds() const override { return _elapsed; }
    std::int64_t utcTicks() const override {
        return ManualClock::DEFAULT_START + std::int64_t(_elapsed * double(TICKS_PER_SECOND));
    }

    void advance(double seconds) { _elapsed += seconds; }
    void rewindTo(double seconds) { _elapsed = seconds; }

private:
    double _elapsed = 0;
};

/// Keeps the answer to the handshake, and whether the server ended the connection.
struct QuietPeer : SocketPeer {
    std::string first;
    bool ended = false;

    void send(std::string text) override {
        if (first.empty()) first = text;
        heard(text);
    }
    void close() override { ended = true; }
    void cut() override { ended = true; }

protected:
    /// Every frame that the server sends, the first too.
    virtual void heard(const std::string&) {}
};

Json envelope(int sequenceNumber, Json payload);

/// A guest of this token, logged in on a session of its own, and that committed.
Caller logIn(World& world, Sessions& sessions, std::string_view token);

/// Opens a new session on the connection and makes it the caller's active one, as the login already made did.
void resumeSession(World& world, Connection& connection, const QuietPeer& peer, const std::string& userId);

/// The payload of the next numbered envelope for a line, nothing for a line that sends none, or a throw for one that
/// holds no JSON where it should.
using PayloadOf = std::function<std::optional<Json>(std::string_view line)>;

/// Each line of the input one frame: one that begins with '!' goes as it stands, any other as `payloadOf` makes it.
/// `secondsPerLine` pass after each line that is not thrown out, and the tasks that fall due then run as the server's
/// loop would run them: a bot takes up a duel, a phase ends.
void feedLines(World& world, Connection& connection, const QuietPeer& peer, RewindableClock& clock,
               std::string_view input, double secondsPerLine, const PayloadOf& payloadOf);

} // namespace tidelark::server::fuzz
