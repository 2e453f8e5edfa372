// The client's state of one duel. It keeps no phase: that is read from the events it has received.
// Screens get shallow copies, whose fields stay as they were but whose event list goes on growing.
#pragma once

#include "services/player/h2h/h2h_match_events.h"
#include "services/player/match/match_session.h"

#include <array>

namespace tidelark {

struct ChatChannelSubscription;
struct H2HMatchConfig;

struct H2HMatchSession : MatchSession {
    /// Throws unless the match has two players, one of them the local one.
    H2HMatchSession(Ref<MatchInfo> matchInfo, std::string localUserId, Ref<H2HMatchConfig> h2hConfig);

    /// In the order of arrival. Shared with every copy.
    Ref<MatchEvents> receivedMatchEvents = makeRef<MatchEvents>();
    std::string opponentUserId;
    bool isOpponentABot = false;
    int opponentPlayerIndex = 0;
    /// Empty when nobody has forfeited.
    std::string forfeitUserId;
    /// Empty until the duel completes, and when it has no loser.
    std::string winningUserId;
    std::array<PlayerEvents, 2> playerEvents;
    Ref<H2HMatchConfig> h2hConfig;
    std::string localUsersAssignedTargetFishId;
    std::string opponentAssignedTargetFishId;
    Ref<ChatChannelSubscription> chatChannelSubscription;
    Ref<H2HSelectFishStartedEvent> selectedFishStartedEvent;
    Ref<H2HSelectFishCompleteEvent> selectedFishCompleteEvent;

    Ref<H2HMatchSession> shallowCopy() const { return makeRef<H2HMatchSession>(*this); }
    void apply(const Ref<MatchEvent>& event);

    bool isFriendMatch() const { return matchInfo->isFriendMatch; }
    Ref<H2HMatchStartedEvent> matchStartedEvent() const;
    Ref<H2HCatchFishStartedEvent> catchFishStartedEvent() const;
    /// Present once the duel is over.
    Ref<H2HMatchCompleteEvent> matchCompleteEvent() const;
    bool didMatchEndInTie() const { return forfeitUserId.empty() && winningUserId.empty(); }
    bool didLocalUserWinMatch() const { return winningUserId == localUserId; }

    const PlayerEvents& getPlayerEvents(int playerIndex) const { return playerEvents.at(playerIndex); }
    Ref<MatchPlayerInfo> getMatchPlayerInfo(int playerIndex) const { return matchInfo->players.at(playerIndex); }
    Ref<MatchPlayerInfo> getMatchPlayerInfo(const std::string& userId) const {
        return getMatchPlayerInfo(getPlayerIndex(userId));
    }
    /// The points of that player's best single catch of each fish that counts, by fish id.
    OrderedMap<std::string, int> getFishScores(const std::string& userId) const;

private:
    void assignTargets(const H2HSelectFishCompleteEvent& event);
    void recordOutcome(const H2HMatchCompleteEvent& event);
};

} // namespace tidelark
