// The general match layer, below the duel service. It keeps the player's match tickets current.
#pragma once

#include "core/startup/service_locator.h"
#include "engine/object/containers.h"
#include "services/player/match/match_service_api.h"

namespace tidelark {

class MatchTopic;
class UserServiceApi;
struct MatchTicket;
struct SidebandDataUpdatedEvent;

// Holds no tickets, subscribers or invitations itself: tickets belong to the user, the rest to the
// topic. Its own state is the set of promises for tokens still waiting to be paired.
class MatchService final : public Object, public MatchServiceApi, public ServiceLocator::IDestroy {
public:
    MatchService();
    // Ends the hub subscription made in the constructor, which refers to this object.
    void destroy() override;

    Task<Ref<MatchInfo>> getMatchInfoByToken(const std::string& matchToken) override;
    std::string getMatchIdByToken(const std::string& matchToken) const override;

    Task<> sendUserMatchAction(const Ref<UserMatchAction>& userMatchAction) override;
    void addMatchEventsSubscriber(const std::string& matchId, const MatchEventsSubscriber& subscriber) override;
    // Takes the match id and a subscriber equal to the one that was added; with another id the
    // subscription stays.
    void removeMatchEventsSubscriber(const std::string& matchId, const MatchEventsSubscriber& subscriber) override;

    Ref<UserLobby> getInviteFromFriend(const std::string& friendId) const override;
    void acceptMatchInvite(const std::string& userLobbyId) override;
    Task<> rejectMatchInvite(const std::string& userLobbyId) override;
    void deferMatchInvite(const std::string& userLobbyId, const std::string& gameState) override;

private:
    // Null when the user has no ticket for the token.
    Ref<MatchTicket> ticketOf(const std::string& matchToken) const;
    // Replaces the user's tickets, then answers those waiting in pendingMatchIdPromises.
    void handleSidebandData(const SidebandDataUpdatedEvent& event);

    Handle<UserServiceApi> userService;
    Handle<MatchTopic> _topic;
    /// By the token of a ticket that is not paired yet.
    OrderedMap<std::string, Promise<std::string>> pendingMatchIdPromises;
};

} // namespace tidelark
