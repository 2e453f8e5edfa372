// Matches of any kind: finding one by its token, following its events, acting in it, and invitations into lobbies.
#pragma once

#include "engine/async/promise.h"
#include "services/player/match/match_event.h"
#include "services/player/match/match_info.h"

namespace tidelark {

struct UserLobby;

class MatchServiceApi {
public:
    virtual ~MatchServiceApi() = default;

    /// Waits until the server has paired the token's ticket. Rejected when the player has, or then has, no such ticket.
    virtual Task<Ref<MatchInfo>> getMatchInfoByToken(const std::string& matchToken) = 0;
    /// Empty without a ticket, and until it is paired.
    virtual std::string getMatchIdByToken(const std::string& matchToken) const = 0;

    virtual Task<> sendUserMatchAction(const Ref<UserMatchAction>& userMatchAction) = 0;
    virtual void addMatchEventsSubscriber(const std::string& matchId, const MatchEventsSubscriber& subscriber) = 0;
    virtual void removeMatchEventsSubscriber(const std::string& matchId, const MatchEventsSubscriber& subscriber) = 0;

    virtual Ref<UserLobby> getInviteFromFriend(const std::string& friendId) const = 0;
    /// Only forgets the invitation. Joining the lobby is what tells the server.
    virtual void acceptMatchInvite(const std::string& userLobbyId) = 0;
    virtual Task<> rejectMatchInvite(const std::string& userLobbyId) = 0;
    virtual void deferMatchInvite(const std::string& userLobbyId, const std::string& gameState) = 0;
};

} // namespace tidelark
