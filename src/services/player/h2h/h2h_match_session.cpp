/*
 * Keeps one duel's state by logging each event it is given and drawing a few fields from it. The
 * constructor settles who is local and who is the opponent; apply then stores the fish selection
 * events, the assigned targets and the outcome. Questions about the duel's phase and scores are
 * answered by searching the log.
 */
#include "services/player/h2h/h2h_match_session.h"

#include "services/player/fishing/cast_result.h"

namespace tidelark {
namespace {

// The direction of the iterators decides which match is found: forward gives the earliest event of
// the kind, reverse the latest. Null when there is none.
template <class Kind, class Iterator>
Ref<Kind> firstOfKind(Iterator begin, Iterator end) {
    const auto found = std::find_if(begin, end, is<Kind, Ref<MatchEvent>>);
    return found == end ? nullptr : as<Kind>(*found);
}

} // namespace

H2HMatchSession::H2HMatchSession(Ref<MatchInfo> match, std::string userId, Ref<H2HMatchConfig> config)
    : MatchSession{std::move(match), std::move(userId)}, h2hConfig(std::move(config)) {
    const auto& players = matchInfo->players;
    const auto local =
        std::ranges::find_if(players, [this](const auto& player) { return player->userId == localUserId; });
    // playerEvents has two slots, so this demands exactly two players, which the index arithmetic
    // below relies on.
    if (players.size() != playerEvents.size() || local == players.end())
        throw InvalidArgument(fmt::format("Match '{}' is not a duel of this player", matchInfo->id));

    localPlayerIndex = int(local - players.begin());
    // Turns 0 into 1 and 1 into 0.
    opponentPlayerIndex = 1 - localPlayerIndex;
    opponentUserId = players[opponentPlayerIndex]->userId;
    isOpponentABot = bool(players[opponentPlayerIndex]->botConfig);
    userIdToPlayerIndex = {{localUserId, localPlayerIndex}, {opponentUserId, opponentPlayerIndex}};
    playerIndexToUserId = {{localPlayerIndex, localUserId}, {opponentPlayerIndex, opponentUserId}};
}

void H2HMatchSession::apply(const Ref<MatchEvent>& event) {
    // Every event is logged, including kinds not handled below, because the getters and
    // getFishScores look for them there.
    receivedMatchEvents->push_back(event);
    if (const auto complete = as<H2HMatchCompleteEvent>(event)) {
        recordOutcome(*complete);
    } else if (const auto choosing = as<H2HSelectFishStartedEvent>(event)) {
        selectedFishStartedEvent = choosing;
    } else if (const auto chosen = as<H2HSelectFishCompleteEvent>(event)) {
        selectedFishCompleteEvent = chosen;
        assignTargets(*chosen);
    }
}

void H2HMatchSession::assignTargets(const H2HSelectFishCompleteEvent& event) {
    const auto& targets = event.targetFishIds;
    localUsersAssignedTargetFishId =
        valueOr(event.playerFishSelections, localUserId, targets.empty() ? "" : targets.front());
    // The opponent's target is found by elimination: with targets "cod" and "pike" and "pike"
    // assigned to the local player, it is "cod".
    opponentAssignedTargetFishId =
        firstOrDefault(targets, [this](const std::string& fishId) { return fishId != localUsersAssignedTargetFishId; });
}

void H2HMatchSession::recordOutcome(const H2HMatchCompleteEvent& event) {
    const bool hasLoser = std::ranges::any_of(event.results, [](const auto& line) { return line->eliminated(); });
    // The winner's line comes first only when someone lost, so a tie leaves the id empty. A loser
    // also implies that `results` is not empty, which makes front() valid.
    winningUserId = hasLoser ? event.results.front()->userId : "";
    const auto forfeiter = firstOrDefault(event.results, [](const auto& line) { return line->forfeited(); });
    // Replaces the id that H2HService::sendForfeitMatchAction may have set early; the event has
    // the last word.
    forfeitUserId = forfeiter ? forfeiter->userId : "";
}

Ref<H2HMatchStartedEvent> H2HMatchSession::matchStartedEvent() const {
    return firstOfKind<H2HMatchStartedEvent>(receivedMatchEvents->begin(), receivedMatchEvents->end());
}

Ref<H2HCatchFishStartedEvent> H2HMatchSession::catchFishStartedEvent() const {
    return firstOfKind<H2HCatchFishStartedEvent>(receivedMatchEvents->begin(), receivedMatchEvents->end());
}

Ref<H2HMatchCompleteEvent> H2HMatchSession::matchCompleteEvent() const {
    return firstOfKind<H2HMatchCompleteEvent>(receivedMatchEvents->rbegin(), receivedMatchEvents->rend());
}

// The map is first filled with the fish that count, then raised by the logged catches. A fish with
// 120 points from before a resume, then caught for 90 and 150, ends at 150. Catches of fish not in
// the map are ignored.
OrderedMap<std::string, int> H2HMatchSession::getFishScores(const std::string& userId) const {
    OrderedMap<std::string, int> scores;
    if (const auto started = catchFishStartedEvent())
        for (const auto& [fishId, record] : valueOr(started->playerFishRecords, userId))
            if (record) scores[fishId] = record->totalPoints;
    // try_emplace leaves points carried over from a resumed duel alone and gives the other targets
    // a zero.
    if (selectedFishCompleteEvent)
        for (const auto& fishId : selectedFishCompleteEvent->targetFishIds) scores.try_emplace(fishId, 0);

    for (const auto& event : *receivedMatchEvents) {
        const auto kept = as<H2HPlayerKeptFishEvent>(event);
        if (!kept || kept->userId != userId || !kept->fishRecord || !kept->fishRecord->castResult) continue;
        if (int* best = findValue(scores, kept->fishRecord->castResult->fishId))
            *best = std::max(*best, kept->fishRecord->totalPoints);
    }
    return scores;
}

} // namespace tidelark
