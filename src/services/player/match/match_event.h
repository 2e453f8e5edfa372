// What the server streams while a match runs. The duel's own kinds are in h2h/h2h_match_events.h.
#pragma once

#include "engine/async/callback.h"
#include "services/player/match/user_match_action.h"

#include <vector>

namespace tidelark {

enum class FinalMatchStatus { COMPLETE, TIME_EXPIRED, USER_CANCELLED };

struct MatchEvent : Object {
    std::string matchId;
    Instant timestamp;
};

/// The echo of an action that a player sent.
struct UserMatchActionEvent : MatchEvent {
    Ref<UserMatchAction> action;
};

struct UserConnectionStatusEvent : MatchEvent {
    std::string userId;
    bool connected = false;
    /// Until when a player who is gone may come back.
    std::optional<Instant> reconnectExpireTime;
};

using MatchEvents = std::vector<Ref<MatchEvent>>;
/// Make it from an object and a method, so that an equal one can be made to remove it.
using MatchEventsSubscriber = Action<MatchEvents>;

/// For logs: a line for each event, with its kind and its identity.
std::string debugListingOf(const MatchEvents& events);

} // namespace tidelark
