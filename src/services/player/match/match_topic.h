// The topic "match": the events of the matches that somebody follows, and invitations into lobbies.
#pragma once

#include "connection/game_server_topic.h"
#include "services/player/match/match_event.h"
#include "services/player/match/user_lobby.h"

namespace tidelark {

struct MatchTopicMessage : ApplicationMessage {};

struct MatchEventsMessage : MatchTopicMessage {
    /// Of one match or several.
    MatchEvents events;
};

struct UserLobbyInvitesReceivedMessage : MatchTopicMessage {
    std::vector<Ref<UserLobby>> userLobbies;
};

struct UserLobbyUpdatedMessage : MatchTopicMessage {
    Ref<UserLobby> userLobby;
};

/// Has no wire form: actions travel as commands.
struct UserMatchActionMessage : MatchTopicMessage {
    std::string toString() const override { return MatchTopicMessage::toString() + ": " + action->toString(); }

    Ref<UserMatchAction> action;
};

class MatchTopic : public GameServerTopic {
public:
    explicit MatchTopic(GameServerProxy& serverProxy);

    bool handleApplicationMessage(const Ref<ApplicationMessage>& message) override;

    /// The server streams a match from its first subscriber until its last one leaves.
    void startMatchEventSubscription(const std::string& matchId, const MatchEventsSubscriber& subscriber);
    void stopMatchEventSubscription(const std::string& matchId, const MatchEventsSubscriber& subscriber);

    std::vector<Ref<UserLobby>> getMatchInvitesReceived() const { return matchInvitesReceived; }
    void acceptedMatchInvite(const std::string& userLobbyId) { forgetInvite(userLobbyId); }
    void rejectedMatchInvite(const std::string& userLobbyId) { forgetInvite(userLobbyId); }

private:
    void deliver(const MatchEvents& events) const;
    void receiveInvites(std::vector<Ref<UserLobby>> lobbies);
    void forgetInvite(const std::string& userLobbyId);

    OrderedMap<std::string, std::vector<MatchEventsSubscriber>> matchEventSubscribers;
    /// At most one for each lobby and each creator.
    std::vector<Ref<UserLobby>> matchInvitesReceived;
    EventHubChannel<MatchInvitesReceivedEvent> _invitesChannel;
};

} // namespace tidelark
