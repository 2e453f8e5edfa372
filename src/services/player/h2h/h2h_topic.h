// The topic "h2h": asks for a duel, one request at a time, and hears the opponent's answer to a rematch.
#pragma once

#include "connection/game_server_topic.h"
#include "engine/async/promise.h"
#include "services/player/h2h/h2h_messages.h"

namespace tidelark {

class H2HTopic : public GameServerTopic {
public:
    explicit H2HTopic(GameServerProxy& serverProxy) : GameServerTopic(serverProxy, "h2h") {}

    bool handleApplicationMessage(const Ref<ApplicationMessage>& message) override;

    Task<Ref<MatchInfo>> joinMatch(const Ref<JoinH2HMatchRequest>& request);
    /// The join still ends with the server's response, which may be a match after all.
    void cancelMatch() const;
    void rejectRematch(const std::string& matchId) const;

private:
    struct PendingJoin {
        Ref<JoinH2HMatchRequest> request;
        Promise<Ref<MatchInfo>> promise;
    };

    void finishJoin(const JoinH2HMatchResponse& response);

    std::optional<PendingJoin> pendingMatchRequest;
};

} // namespace tidelark
