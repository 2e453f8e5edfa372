/*
 * Sends the requests for duels and turns the server's answers into promises and events. joinMatch
 * sends a request and parks it with its promise; handleApplicationMessage later passes the
 * response to finishJoin, which settles that promise if the ids agree. One join can be pending at
 * a time, and cancelling doesn't free its place. Rematch answers bypass this state and go straight
 * to the event bus.
 */
#include "services/player/h2h/h2h_topic.h"

#include "connection/service_exception.h"

namespace tidelark {

static const TopicRegistration<H2HTopic> registration;

// True means that the type of the message belongs here. A join response that finishJoin ignores
// still counts as handled.
bool H2HTopic::handleApplicationMessage(const Ref<ApplicationMessage>& message) {
    if (const auto response = as<JoinH2HMatchResponse>(message)) finishJoin(*response);
    else if (const auto status = as<H2HOpponentRematchStatusMessage>(message))
        eventBus().Publish(H2HOpponentRematchStatusEvent{.rematchStatusMessage = status});
    else return false;
    return true;
}

Task<Ref<MatchInfo>> H2HTopic::joinMatch(const Ref<JoinH2HMatchRequest>& request) {
    if (pendingMatchRequest) return Promise<Ref<MatchInfo>>::rejected(Exception("Match join already in progress"));
    // Sent before it is stored, so that an exception from sendMessage leaves no pending join to
    // block the next one.
    sendMessage(request);
    pendingMatchRequest = {.request = request};
    return pendingMatchRequest->promise;
}

void H2HTopic::finishJoin(const JoinH2HMatchResponse& response) {
    // With request 7 pending, a response to request 6 is dropped and 7 goes on waiting.
    if (!pendingMatchRequest || pendingMatchRequest->request->id != response.requestId) return;
    // Cleared first: whoever hears of a refusal may join again at once.
    const auto promise = std::exchange(pendingMatchRequest, std::nullopt)->promise;
    if (response.matchInfo) promise.resolve(response.matchInfo);
    else promise.reject(ServiceApiException(response.exception ? *response.exception : ServiceException()));
}

// Leaves pendingMatchRequest in place, so joinMatch keeps refusing until the response has come.
void H2HTopic::cancelMatch() const {
    if (pendingMatchRequest) sendMessage(makeRef<CancelH2HMatchRequest>());
}

void H2HTopic::rejectRematch(const std::string& matchId) const {
    const auto request = makeRef<RejectH2HRematchMatchRequest>();
    request->matchId = matchId;
    sendMessage(request);
}

} // namespace tidelark
