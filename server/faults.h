// Ways in which a test makes the server misbehave. Set them at any time; those that count are used up as they strike.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tidelark::server {

struct HttpFault {
    enum class Kind {
        /// Answers with the status `amount`.
        Status,
        /// Announces the whole body and drops the connection after `amount` bytes.
        Cut,
        /// Sends a well-formed answer that lacks its last `amount` bytes.
        Short,
        /// Sends a body of the right length with every byte changed.
        Corrupt,
        /// Sends the whole file to a request for a range.
        IgnoreRange,
        /// Never answers.
        Stall,
        /// Announces the whole body, sends `amount` bytes of it and then nothing more, keeping the connection open.
        StallMidway,
    };

    /// Strikes requests whose path contains this text.
    std::string path;
    Kind kind = Kind::Status;
    int amount = 500;
    int times = 1;
};

struct Faults {
    /// Drops every new connection, HTTP or WebSocket, as if no server were there.
    bool refuseConnections = false;
    /// Drops new WebSocket connections only.
    bool refuseSockets = false;
    /// A socket that receives a frame while this is set stays open and never answers again.
    bool stallSockets = false;
    /// Answers everything but pings.
    bool dropPongs = false;
    /// Lets this many more frames pass, in either direction, then loses the next one and cuts its socket.
    std::optional<int> cutAfterFrames;
    /// Answers this many attempts to resume a session with NOT_READY.
    int notReadyAnswers = 0;
    /// Fails the next command of each type with the given error code: `{{"CastCommand", "UNKNOWN"}}`.
    std::map<std::string, std::string> failCommands;
    /// Commands of these types are not run, and are answered with a delta that cannot be read. Unlike a refusal, which
    /// is fatal, that reaches the client's caller as a rejection.
    std::set<std::string> garbledCommands;
    std::vector<HttpFault> http;
    /// conf.json declares maintenance, and logins are refused.
    bool maintenance = false;
    /// Time passes, but the players are not caught up with it: no new day, and a closed wheel stays closed.
    bool holdUpkeep = false;
    /// The commit of this many of the socket server's next turns fails, as on a failing disk.
    int failedTurns = 0;
    /// This many of the socket server's next turns throw where they would commit, as an allocation that fails does.
    int thrownTurns = 0;
    /// Each of the socket server's turns waits this long between handling its frames and its commit: a kill then
    /// finds a turn's answers on their way, should any be sent before the commit.
    std::chrono::milliseconds turnHold{0};
};

} // namespace tidelark::server
