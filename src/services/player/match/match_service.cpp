/*
 * Turns matchmaking tokens into matches and passes actions, event subscriptions and invitations on
 * to the server or to MatchTopic. A token is looked up among the tickets in the user's
 * matchUserData. When its ticket has no match id yet, the caller waits on a promise kept in
 * pendingMatchIdPromises, and a later sideband update replaces the tickets and settles the
 * promise. Subscribers and received invitations are held by the topic, not here.
 */
#include "services/player/match/match_service.h"

#include "connection/connection_service_api.h"
#include "core/diagnostics/crash_manager.h"
#include "services/player/match/match_commands.h"
#include "services/player/match/match_topic.h"
#include "services/player/match/match_user_data.h"
#include "services/player/sideband_data.h"
#include "services/player/user_service_api.h"

namespace tidelark {
namespace {

Task<Ref<MatchInfo>> fetchMatchInfo(const std::string& matchId) {
    return runCommand<GetMatchInfoCommand>({matchId});
}

// Runs before the command is sent, so the breadcrumb is there even if sending fails. Empty ids are
// written as "<null>" to stand out in the log.
void leaveBreadcrumbFor(const UserMatchAction& action) {
    const auto orNull = [](const std::string& id) { return id.empty() ? "<null>" : id; };
    const auto kind = action.className();
    CrashManager::leaveBreadcrumb(
        kind, CrashManager::CrashLogType::Request,
        {{"EventName", kind}, {"UID", orNull(action.userId)}, {"MatchId", orNull(action.matchId)}});
}

} // namespace

MatchService::MatchService() : userService(getService<UserServiceApi>()), _topic(getTopic<MatchTopic>()) {
    eventHub().subscribe<SidebandDataUpdatedEvent>(this, &MatchService::handleSidebandData);
}

void MatchService::destroy() {
    // At shutdown the hub may be gone before this service, so its existence is checked first.
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
}

// Null when there is no user, no match data or no such token. It reads the user afresh on each
// call, so it sees tickets that handleSidebandData has just put in place.
Ref<MatchTicket> MatchService::ticketOf(const std::string& matchToken) const {
    const auto user = userService->getUser();
    return user && user->matchUserData ? valueOr(user->matchUserData->activeMatches, matchToken) : nullptr;
}

Task<Ref<MatchInfo>> MatchService::getMatchInfoByToken(const std::string& matchToken) {
    const auto ticket = ticketOf(matchToken);
    if (!ticket) return Promise<Ref<MatchInfo>>::rejected(Exception("Unknown match token '" + matchToken + "'"));
    if (ticket->matchId) return fetchMatchInfo(*ticket->matchId);
    // The index operator makes the promise on the first request; later requests for the same token
    // wait on that same one. Once it yields the match id, fetchMatchInfo asks the server for the
    // match.
    return pendingMatchIdPromises[matchToken].then(this, &fetchMatchInfo);
}

std::string MatchService::getMatchIdByToken(const std::string& matchToken) const {
    const auto ticket = ticketOf(matchToken);
    return ticket ? ticket->matchId.value_or("") : "";
}

void MatchService::handleSidebandData(const SidebandDataUpdatedEvent& event) {
    const auto user = userService->getUser();
    // An update without match data says nothing about tickets, so the present ones and the waiting
    // callers stay as they are.
    if (!user || !event.sideband->matchUserData) return;
    // This must come before the loop, since ticketOf reads the tickets from the user.
    user->matchUserData = event.sideband->matchUserData;

    // Over a copy: a caller that is answered may ask again.
    for (const auto& [token, matchId] : OrderedMap<std::string, Promise<std::string>>(pendingMatchIdPromises)) {
        const auto ticket = ticketOf(token);
        // Still unpaired, so its callers go on waiting. A ticket that has disappeared does not
        // stop here and is rejected below.
        if (ticket && !ticket->matchId) continue;
        // Erased before it is settled, so that a caller who asks again from its callback finds no
        // stale entry. The promise used below belongs to the copy and outlives the erasure.
        pendingMatchIdPromises.erase(token);
        if (ticket) matchId.resolve(*ticket->matchId);
        else matchId.reject(Exception("Unknown matchToken"));
    }
}

Task<> MatchService::sendUserMatchAction(const Ref<UserMatchAction>& userMatchAction) {
    // Checked first because the breadcrumb dereferences the action.
    if (!userMatchAction) return Promise<>::rejected(Exception("Invalid UserMatchAction"));
    leaveBreadcrumbFor(*userMatchAction);
    return runCommand<ProcessUserMatchActionCommand>({userMatchAction});
}

void MatchService::addMatchEventsSubscriber(const std::string& matchId, const MatchEventsSubscriber& subscriber) {
    _topic->startMatchEventSubscription(matchId, subscriber);
}

void MatchService::removeMatchEventsSubscriber(const std::string& matchId, const MatchEventsSubscriber& subscriber) {
    _topic->stopMatchEventSubscription(matchId, subscriber);
}

// The topic holds at most one invitation for each creator, so the first match is the only one.
// Null when the friend has sent none.
Ref<UserLobby> MatchService::getInviteFromFriend(const std::string& friendId) const {
    return firstOrDefault(_topic->getMatchInvitesReceived(),
                          [&](const Ref<UserLobby>& lobby) { return lobby->creatorUserId == friendId; });
}

void MatchService::acceptMatchInvite(const std::string& userLobbyId) {
    _topic->acceptedMatchInvite(userLobbyId);
}

Task<> MatchService::rejectMatchInvite(const std::string& userLobbyId) {
    // The invitation is dropped in the continuation, after the server has taken the rejection, so
    // a failed command leaves it in the list.
    return runCommand<RejectUserLobbyInviteCommand>({userLobbyId}).then(this, [this, userLobbyId] {
        _topic->rejectedMatchInvite(userLobbyId);
    });
}

// Does not touch the topic's list, so the invitation is still found by getInviteFromFriend. The
// caller gets no task to wait on.
void MatchService::deferMatchInvite(const std::string& userLobbyId, const std::string& gameState) {
    runCommand<DeferMatchInviteCommand>({userLobbyId, gameState}).done();
}

} // namespace tidelark
