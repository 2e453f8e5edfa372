/*
 * Runs the local player's duel from the request to join until its results are left. Joining,
 * rematching and resuming all end in setUpSession, which creates the session and subscribes to the
 * match's events; onMatchEvents then applies each batch and publishes it with a fresh shallow
 * copy. The service changes currentMatchSession, while listeners get currentMatchSessionCopy. Chat
 * is joined when the duel starts and left through leaveChat. The service also tracks the period in
 * which lost duels cost no trophies.
 */
#include "services/player/h2h/h2h_service.h"

#include "analytics/analytics_service_api.h"
#include "connection/config/ostrel_service.h"
#include "connection/connection_service_api.h"
#include "core/localization/translate.h"
#include "core/tasks/auto_promise_timer.h"
#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "services/player/fishing/inventory.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/h2h/h2h_match_actions.h"
#include "services/player/h2h/h2h_records.h"
#include "services/player/h2h/h2h_topic.h"
#include "services/player/match/match_service_api.h"
#include "services/player/sideband_data.h"
#include "services/player/user_service_api.h"
#include "social/chat/chat_commands.h"
#include "social/chat/chat_service_api.h"

namespace tidelark {
namespace {

constexpr const char* ALREADY_IN_PROGRESS = "There is already a session in progress!";

struct ChatAnalyticsContext {
    std::string matchId;
    std::string placement;
    std::string chatId;
    std::string chatType;
};

// An emoji with id 7 is reported as "emoji-id-7", a phrase under its own id. For an item of
// neither kind, chatId and chatType stay empty.
ChatAnalyticsContext analyticsContextOf(InGameChatItem& item, const H2HMatchSession& session) {
    // The placement follows the event log, which session copies share, so even a copy made during
    // play reports "results_screen" once the duel is complete.
    ChatAnalyticsContext context{.matchId = session.matchInfo->id,
                                 .placement = session.matchCompleteEvent() ? "results_screen" : "ingame"};
    // The two type names look swapped, but they are what the server's reports expect.
    if (const auto phrase = item.getPreCannedTextChatItem()) {
        context.chatId = phrase->id;
        context.chatType = "emote";
    } else if (const auto emoji = item.getEmojiChatItem()) {
        context.chatId = fmt::format("emoji-id-{}", emoji->id);
        context.chatType = "canned_message";
    }
    return context;
}

} // namespace

DESCRIBE(ChatAnalyticsContext) {
    FIELDS(matchId, placement, chatId, chatType);
}

H2HService::H2HService(Ref<IH2HServiceSetupData> setupData)
    : _setupData(std::move(setupData)),
      _userService(getService<UserServiceApi>()),
      _matchService(getService<MatchServiceApi>()),
      _chatService(getService<ChatServiceApi>()),
      _ostrelService(getService<OstrelServiceApi>()),
      _topic(getTopic<H2HTopic>()) {
    // The callback supplies the current state: nothing without a session, otherwise one event with
    // the latest copy and no match events.
    _sessionChannel = eventHub().registerPublisher<H2HMatchSessionUpdatedEvent>(this, [this] {
        return std::vector(currentMatchSession ? 1 : 0,
                           H2HMatchSessionUpdatedEvent{.matchSession = currentMatchSessionCopy});
    });
    _chatChannel = eventHub().registerPublisher<H2HChatMessagesUpdatedEvent>(this);
    eventHub().registerPublisher<H2HShotEvent>(this);

    eventHub().subscribe<GlobalGameDataEvent>(this, [this](const GlobalGameDataEvent& event) {
        // An event without a document is ignored, so the last one received stays in use.
        if (event.globalGameData) globalGameData = event.globalGameData;
    });
    eventHub().subscribe<SidebandDataUpdatedEvent>(this, &H2HService::handleSidebandData);
    eventHub().subscribe<OstrelUpdatedEvent>(this, &H2HService::readZeroTrophiesLostSchedule);
}

void H2HService::destroy() {
    // The event hub may already be gone at shutdown, and asking for it then must be avoided.
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
}

void H2HService::handleSidebandData(const SidebandDataUpdatedEvent& event) {
    if (!_userService || !event.sideband->h2hUserData) return;
    // The record is replaced whole, including activeMatch, which resumeMatch reads to find the
    // duel to take up.
    if (const auto user = _userService->getUser()) user->h2hUserData = event.sideband->h2hUserData;
}

Task<Ref<MatchInfo>> H2HService::joinMatch(Ref<JoinH2HMatchRequest::H2HMatchOptions> h2HMatchOptions) {
    const int wished = h2HMatchOptions ? h2HMatchOptions->forceLocation : 0;
    // A wished location counts only if the player has unlocked it. With level 6 as the highest, a
    // wish for 4 sends just {4}; with level 3 as the highest, the request lists the fully
    // downloaded locations instead. Zero means no wish.
    const bool canGoThere = wished > 0 && _userService->getUser()->inventory->highestLocationLevelUnlocked() >= wished;

    const auto request = makeRef<JoinH2HMatchRequest>();
    request->allowBot = true;
    request->eligibleLocations = canGoThere ? std::vector{wished} : _setupData->getFullyDownloadedUserLocations();
    request->h2hMatchOptions = std::move(h2HMatchOptions);
    return join(request);
}

// Unlike joinMatch, this leaves allowBot false and eligibleLocations unset; the old match's id is
// what identifies the request.
Task<Ref<MatchInfo>> H2HService::rematch(const std::string& matchId) {
    const auto request = makeRef<JoinH2HMatchRequest>();
    request->matchIdForRematch = matchId;
    return join(request);
}

Task<Ref<MatchInfo>> H2HService::joinMatchByUserLobbyId(const std::string& userLobbyId) {
    const auto request = makeRef<JoinH2HMatchRequest>();
    request->userLobbyId = userLobbyId;
    return join(request);
}

Task<Ref<MatchInfo>> H2HService::join(const Ref<JoinH2HMatchRequest>& request) {
    if (isDuelInProgress()) return Promise<Ref<MatchInfo>>::rejected(Exception(ALREADY_IN_PROGRESS));
    // Cleared before the request goes out, because cancelMatch works only while there is no
    // session. The copy is left alone, so whoever reads it still sees the previous duel until
    // setUpSession replaces it.
    currentMatchSession = {};
    return _topic->joinMatch(request).then(this, &H2HService::setUpSession);
}

Task<Ref<MatchInfo>> H2HService::resumeMatch() {
    using Result = Promise<Ref<MatchInfo>>;
    const auto user = _userService->getUser();
    if (!user->h2hUserData || !user->h2hUserData->activeMatch)
        return Result::rejected(Exception("There is no active match to resume"));
    if (isDuelInProgress()) {
        // A duel left before its end, as for the lures, is taken up where it stands: its events still come here.
        const auto& match = currentMatchSession->matchInfo;
        // The user's record holds only a token, so it is translated to a match id before being
        // compared with the running duel.
        if (_matchService->getMatchIdByToken(user->h2hUserData->activeMatch->matchToken) != match->id)
            return Result::rejected(Exception(ALREADY_IN_PROGRESS));
        // Its chat was left with its screens, and the duel goes on with it again.
        if (currentMatchSession->matchStartedEvent()) {
            // Joined before the copy is made, so that the copy carries the chat subscription that
            // sendInGameChatMessage requires.
            joinChat(*currentMatchSession);
            currentMatchSessionCopy = currentMatchSession->shallowCopy();
        }
        return Result::resolved(match);
    }

    currentMatchSession = {};
    return _matchService->getMatchInfoByToken(user->h2hUserData->activeMatch->matchToken)
        .then(this, &H2HService::setUpSession)
        .catch_(this, [user](const Error& error) {
            // Forgetting the match makes the next call fail at once instead of asking for it
            // again. This also covers a failure inside setUpSession, such as a match that is not a
            // duel of this player.
            user->h2hUserData->activeMatch = {};
            return Result::rejected(error);
        });
}

Task<std::string> H2HService::initiateFriendMatch(const std::string& friendId, const std::string& status) {
    if (isDuelInProgress()) return Promise<std::string>::rejected(Exception(ALREADY_IN_PROGRESS));
    // Posted before the command runs, so a challenge that then fails is counted as well.
    postAnalytics("h2h_challenge_initiated",
                  {{"SENT_BY", _userService->getUserId()}, {"SENT_TO", friendId}, {"GUEST_PRESENCE", status}});

    currentMatchSession = {};
    // This creates no session. The lobby id it yields is what joinMatchByUserLobbyId takes.
    return runCommand<InitiateFriendMatchCommand>({friendId})
        .then(noOwner, [](const Ref<InitiateFriendMatchCommand::Result>& result) { return result->userLobbyId; });
}

void H2HService::cancelMatch() {
    // Only a pending search can be cancelled. Once a session exists, the way out is
    // sendForfeitMatchAction.
    if (!currentMatchSession) _topic->cancelMatch();
}

void H2HService::rejectRematch(const std::string& matchId) {
    _topic->rejectRematch(matchId);
}

// The order matters: the session must exist before the subscription, since onMatchEvents uses it
// without a check, and it is published first so that listeners know the session before its events.
// The match info is handed through as the result of the join.
Ref<MatchInfo> H2HService::setUpSession(const Ref<MatchInfo>& matchInfo) {
    currentMatchSession =
        makeRef<H2HMatchSession>(matchInfo, _userService->getUserId(), globalGameData->h2hMatchConfig);
    currentMatchSessionCopy = currentMatchSession->shallowCopy();
    _sessionChannel.publishEvent({.matchSession = currentMatchSessionCopy}).done();
    _matchService->addMatchEventsSubscriber(matchInfo->id, {this, &H2HService::onMatchEvents});
    return matchInfo;
}

void H2HService::onMatchEvents(const MatchEvents& batch) {
    // Holding the session here keeps the whole batch on one session, even if currentMatchSession
    // is replaced while the batch is handled.
    const auto session = currentMatchSession;
    // The server still pushes to a player who subscribed before a restart, so the end can come ahead of the log that
    // answers the new subscription; until that log, which starts with the match's start, the duel is not over for us.
    const bool hasItsLog =
        session->matchStartedEvent() || std::ranges::any_of(batch, is<H2HMatchStartedEvent, Ref<MatchEvent>>);
    // A lone completion that arrives ahead of the log does not end the duel here. A later batch
    // that runs from the start event to the completion does.
    const bool endsTheDuel = hasItsLog && std::ranges::any_of(batch, is<H2HMatchCompleteEvent, Ref<MatchEvent>>);
    MatchEvents duelEvents;
    for (const auto& event : batch) {
        // Player actions and connection changes are kept out of the session's log and out of the
        // published batch.
        if (is<UserMatchActionEvent>(event) || is<UserConnectionStatusEvent>(event)) continue;
        duelEvents.push_back(event);
        session->apply(event);
        // A batch that already contains the end, as when a finished duel is resumed, joins no
        // chat.
        if (is<H2HMatchStartedEvent>(event) && !endsTheDuel) joinChat(*session);
    }
    if (endsTheDuel)
        _matchService->removeMatchEventsSubscriber(session->matchInfo->id, {this, &H2HService::onMatchEvents});

    // Copied after the entire batch, so listeners see the state that the last event left. A batch
    // with nothing but skipped events refreshes the copy and publishes nothing.
    currentMatchSessionCopy = session->shallowCopy();
    if (!duelEvents.empty())
        _sessionChannel.publishEvent({.matchSession = currentMatchSessionCopy, .matchEvents = std::move(duelEvents)})
            .done();
}

// Every action starts with the user id and match id, so Kind needs a constructor that takes those
// two and then `args` in the same order.
template <class Kind, class... Args>
Task<> H2HService::sendAction(const Args&... args) {
    if (!currentMatchSession) return Promise<>::rejected(Exception("No active H2H match session"));
    return _matchService->sendUserMatchAction(
        makeRef<Kind>(_userService->getUserId(), currentMatchSession->matchInfo->id, args...));
}

Task<> H2HService::sendClientReadyAction() {
    return sendAction<ClientReadyAction>();
}

Task<> H2HService::sendSelectFishAction(const std::string& fishId) {
    return sendAction<SelectFishAction>(fishId);
}

Task<> H2HService::sendForfeitMatchAction() {
    // The other actions are rejected without a session; forfeiting resolves, since there is
    // nothing left to give up.
    if (!currentMatchSession) return Promise<>::resolved();
    // Noted before the server confirms it, so the session stops counting as a tie at once. The
    // completion event later sets the final value.
    currentMatchSession->forfeitUserId = _userService->getUserId();
    return sendAction<UserForfeitMatchAction>();
}

void H2HService::joinChat(H2HMatchSession& session) {
    // The history is reset even when the chat is already joined or the match has no channel.
    _setupData->resetChatMessageHistory();
    if (session.chatChannelSubscription || session.matchInfo->chatChannelId.empty()) return;
    session.chatChannelSubscription = makeRef<ChatChannelSubscription>(
        session.matchInfo->chatChannelId, Action<ChatMessages>(this, &H2HService::publishChatMessages));
    _chatService->registerSubscription(session.chatChannelSubscription);
}

void H2HService::leaveChat(const Ref<H2HMatchSession>& matchSession) {
    // Taking the subscription out of the session means a second call with the same session finds
    // none to unregister.
    auto subscription = matchSession ? std::exchange(matchSession->chatChannelSubscription, nullptr) : nullptr;
    // A copy keeps the chat as it stood when copied, so one made before the chat was left, as for the lures, still
    // holds it: whether the chat is joined is the service's own session's to say.
    if (matchSession && currentMatchSession && currentMatchSession->matchInfo->id == matchSession->matchInfo->id) {
        // The subscription is cleared in the service's session and in its latest copy, so neither
        // can go on sending to a chat that was left.
        subscription = std::exchange(currentMatchSession->chatChannelSubscription, nullptr);
        if (currentMatchSessionCopy) currentMatchSessionCopy->chatChannelSubscription = nullptr;
    }
    // A held subscription is unregistered. The explicit stop command is only for a finished duel
    // that holds none, and _leftMatchId keeps it from being sent again for the same match.
    if (subscription && _chatService) {
        _chatService->unregisterSubscription(subscription);
    } else if (matchSession && matchSession->matchCompleteEvent() && matchSession->matchInfo->id != _leftMatchId &&
               !matchSession->matchInfo->chatChannelId.empty()) {
        // A duel that ended while the game was away joined no chat; the server still learns that its results are left,
        // or it would show them again at the next start.
        runCommand<StopChatChannelSubscriptionCommand>({matchSession->matchInfo->chatChannelId})
            .catch_(noOwner, [] {})
            .done();
    }
    // Left before its end, the duel still has results to leave, which the server must learn of.
    if (matchSession && matchSession->matchCompleteEvent()) _leftMatchId = matchSession->matchInfo->id;
    _setupData->resetChatMessageHistory();
}

void H2HService::publishChatMessages(const ChatMessages& messages) const {
    _chatChannel.publishEvent({.chatMessages = messages}).done();
}

Ref<InGameChatData> H2HService::getInGameChatData() {
    // Also stored, because sendInGameChatMessage accepts only items from this list and drops
    // everything until it has been fetched.
    return inGameChatData = _chatService->getInGameChatData();
}

void H2HService::sendInGameChatMessage(const Ref<InGameChatItem>& chatItem) {
    const auto& session = currentMatchSessionCopy;
    if (!inGameChatData || !contains(inGameChatData->allowableChatItems, chatItem)) return;
    if (!session || !session->chatChannelSubscription) return;

    const auto message = makeRef<ChatMessage>(chatItem);
    // emplace() creates the metadata object first; a new message may not have one to index into.
    message->metadata.emplace()["analyticsContext"] = toJson(analyticsContextOf(*chatItem, *session));
    // A failed send is dropped silently, so the player is not told of it.
    _chatService->sendMessage(session->chatChannelSubscription, message).catch_(noOwner, [] {}).done();
}

// The refusal is built and published locally and nothing goes to the server. It bears the
// opponent's user id, so that listeners can attribute it to the other player.
void H2HService::rejectBotRematch() {
    const auto text = translate(std::string("ingamechat.") + rejectedRematchChatId);
    const auto refusal = makeRef<ChatMessage>(makeRef<PreCannedTextChatItem>(rejectedRematchChatId, text));
    refusal->sender = makeRef<ChatUser>(ChatUser{.id = currentMatchSessionCopy->opponentUserId, .name = "bot"});
    publishChatMessages({refusal});
}

bool H2HService::isZeroTrophiesLostInEffect() {
    // Compared with the clock on each call, so the answer changes at the edges of the period
    // without a new configuration.
    return zeroTrophiesLostSchedule.covers(TimeUtil::now());
}

void H2HService::readZeroTrophiesLostSchedule(const OstrelUpdatedEvent& event) {
    // The old schedule is cleared before anything is read, so a missing or malformed configuration
    // means that no period applies.
    auto& schedule = zeroTrophiesLostSchedule = {};
    const auto config = valueOr(event.unfilteredConfigs, "zeroTrophiesLostSchedule");
    if (!config) return;
    try {
        schedule = fromJsonText<ZeroTrophiesLostSchedule>(config->stringVal);
    } catch (const JsonError&) {
        return;
    }
    // The timers need both edges, and an edge already past gets none. If the period began 10
    // minutes ago and ends in 50, a single timer of 3000 seconds is set.
    if (!schedule.start || !schedule.end) return;

    // Listeners learn that the period has begun or ended from a repeat of the configuration.
    for (const Instant edge : {*schedule.start, *schedule.end})
        if (const Duration left = edge - TimeUtil::now(); left > Duration::zero())
            AutoPromiseTimer::instance()
                ->WaitFor(float(left.totalSeconds()))
                .then(_ostrelService, &OstrelServiceApi::publishOstrelUpdatedEvent)
                .done();
}

} // namespace tidelark
