// What the server allows one account, one phone number, one address or one socket, over time or by size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tidelark::server {

/// Every member is a whole number whose unit its name gives, and a setting: `tidelark-server --limit NAME=VALUE`, or a
/// test's options. docs/server.md lists them in one table. A member is added with its row in `limitNames()`.
struct Limits {
    // Accounts, logins and phone numbers.
    /// Codes sent for one account's open code, which lasts ten minutes.
    std::int64_t phoneCodesPerAccount = 3;
    /// Wrong tries of one code; the last ends it.
    std::int64_t wrongTriesPerPhoneCode = 5;
    /// Codes sent to one phone number, from all accounts together.
    std::int64_t phoneCodesPerNumberPerHour = 5;
    /// Wrong codes tried for one phone number, from all accounts together: with six digits, guessing one takes years.
    std::int64_t wrongPhoneCodesPerNumberPerDay = 30;
    /// Accounts made from one source address, high enough for a school behind one.
    std::int64_t newAccountsPerAddressPerMinute = 60;

    // Chat, reports and friends.
    /// How much sooner than the chat's own windows (the content's "chatAntiSpamSettings") a sent message may leave
    /// them on the server, so that a message the game let through is not dropped for arriving a little out of step.
    std::int64_t chatPacingSlackMilliseconds = 1000;
    /// The longest notes, and context, that a report keeps, in characters; the rest is cut.
    std::int64_t reportTextCharacters = 1000;
    /// Reports one player may make in a day, of anyone, and of one other player.
    std::int64_t reportsPerDay = 20;
    std::int64_t reportsPerPlayerPerDay = 3;

    // Duels and fishing.
    /// Duels that pay their coins, medal and bag to one player in a UTC day; later ones pay nothing, as fish over the
    /// daily catch limit do. A full duel takes over 90 s, so a day of play holds fewer.
    std::int64_t duelRewardsPerDay = 500;
    /// How much of its fight (the cast's reel time) must have passed since the hook before a fish can be kept, in
    /// percent. The game's own fight never ends sooner.
    std::int64_t fightPercentBeforeKeep = 100;

    // Sockets and sessions.
    /// How long a session without a socket can be resumed.
    std::int64_t sessionResumeSeconds = 15 * 60;
    /// What a session may hold for its client that the client has not acknowledged; over it the session ends.
    std::int64_t sessionBacklogBytes = 8 * 1024 * 1024;
    /// Sessions kept for one account; a new one beyond them forgets the one that began first. Each may hold a backlog,
    /// so a token that opens session after session would otherwise hold the server's memory.
    std::int64_t sessionsPerAccount = 8;
    /// What may wait to be written to one socket; over it the socket is closed. Twice the backlog, since a resumed
    /// socket is sent all of it at once.
    std::int64_t socketOutboxBytes = 16 * 1024 * 1024;
    /// A new connection that has not sent its request, or a new socket its session's first message, by then is closed.
    std::int64_t handshakeSeconds = 20;
    /// A socket that the client has sent nothing on for this long is closed; the game pings every 15 s.
    std::int64_t silenceSeconds = 60;
    /// With no descriptor free, new connections wait that long in the queue before the server tries again.
    std::int64_t acceptPauseMilliseconds = 100;
};

struct LimitName {
    std::string_view name;
    std::int64_t Limits::* member;
};

/// Every limit by its name as a setting, in the order of docs/server.md's table.
const std::vector<LimitName>& limitNames();

/// Sets a limit from "NAME=VALUE"; gives what is wrong with it, or nothing when it is set.
std::string setLimit(Limits& limits, std::string_view setting);

} // namespace tidelark::server
