// The topic "tournament". Each message carries the whole schedule.
#pragma once

#include "connection/game_server_topic.h"
#include "engine/async/signal.h"

namespace tidelark {

struct TournamentInfo;

struct TournamentTopicMessage : ApplicationMessage {};

struct TournamentScheduleUpdatedMessage : TournamentTopicMessage {
    std::vector<Ref<TournamentInfo>> scheduledTournaments;
};

// Turns incoming messages into a signal, so that a listener deals with tournament lists and not
// with message types.
class TournamentTopic : public GameServerTopic {
public:
    explicit TournamentTopic(GameServerProxy& serverProxy) : GameServerTopic(serverProxy, "tournament") {}

    bool handleApplicationMessage(const Ref<ApplicationMessage>& message) override;

    // Fires for each schedule message, even one with an empty list, because only the message type
    // is tested.
    Signal<std::vector<Ref<TournamentInfo>>> onScheduledTournamentsUpdated;
};

} // namespace tidelark
