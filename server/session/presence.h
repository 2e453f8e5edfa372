// Whether a player is online: logged in on a session that has a socket. A change of it runs every PresenceWatch, as a
// scheduled task of its own right after the message or the socket's end that brought it, so that the rules can tell
// the player's friends in a transaction like any other:
//
//     void tellFriends(TaskCall& task, std::string_view userId, const Presence& presence) {
//         auto* player = task.effects.findPlayer(userId);
//         for (const auto& [friendId, _] : FriendData(friendDataOf(*player)).friends().members())
//             task.pushTo(friendId, ...);
//     }
//     const PresenceWatch friendPresence{"friends", tellFriends};
//
// It lives in memory, as sessions do: after a restart everyone is offline and nobody was seen.
#pragma once

#include "server/support/time.h"

#include <optional>
#include <string_view>

namespace tidelark::server {

struct TaskCall;

/// The task by which a change of presence reaches the watches.
constexpr std::string_view PRESENCE_CHANGED = "presence.changed";

struct Presence {
    bool connected = false;
    /// When the player last went offline; none while online, or if not since the server started.
    std::optional<TimePoint> lastSeen;
};

class PresenceWatch {
public:
    using Handler = void (*)(TaskCall&, std::string_view userId, const Presence& presence);
    PresenceWatch(std::string_view name, Handler handler);
};

} // namespace tidelark::server
