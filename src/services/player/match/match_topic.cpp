/*
 * Receives the messages of the "match" topic and sorts them into match events and lobby
 * invitations. Events are grouped by match and handed to that match's subscribers; the subscriber
 * lists also decide when the server is asked to start or stop streaming. Invitations are merged
 * into matchInvitesReceived and then published on the event hub, where a new subscriber is first
 * given the list held at that time.
 */
#include "services/player/match/match_topic.h"

#include "connection/connection_service_api.h"
#include "core/events/event_hub.h"
#include "engine/describe/describe.h"
#include "platform/log.h"
#include "services/player/match/match_commands.h"

namespace tidelark {

DESCRIBE(MatchEventsMessage, ApplicationMessage) {
    FIELD(events);
}

DESCRIBE(UserLobbyInvitesReceivedMessage, ApplicationMessage) {
    FIELD(userLobbies);
}

DESCRIBE(UserLobbyUpdatedMessage, ApplicationMessage) {
    FIELD(userLobby);
}

static const TopicRegistration<MatchTopic> registration;

MatchTopic::MatchTopic(GameServerProxy& serverProxy) : GameServerTopic(serverProxy, "match") {
    _invitesChannel = eventHub().registerPublisher<MatchInvitesReceivedEvent>(
        this, [this] { return std::vector{MatchInvitesReceivedEvent{.matchInvites = matchInvitesReceived}}; });
}

// Returns false for a message of another kind, which tells the caller that it was not handled
// here.
bool MatchTopic::handleApplicationMessage(const Ref<ApplicationMessage>& message) {
    if (const auto batch = as<MatchEventsMessage>(message)) {
        deliver(batch->events);
    } else if (const auto invites = as<UserLobbyInvitesReceivedMessage>(message)) {
        receiveInvites(invites->userLobbies);
    } else if (const auto update = as<UserLobbyUpdatedMessage>(message)) {
        // Marked before it is merged and published, so that listeners can tell an update from a
        // new invitation.
        if (update->userLobby) update->userLobby->isNew = false;
        receiveInvites({update->userLobby});
    } else {
        return false;
    }
    return true;
}

void MatchTopic::startMatchEventSubscription(const std::string& matchId, const MatchEventsSubscriber& subscriber) {
    // Must be tested before the index operator below, which creates the entry. A second subscriber
    // to the same match sends no command.
    if (!matchEventSubscribers.contains(matchId))
        runCommand<StartMatchSubscriptionCommand>({matchId}).catch_(noOwner, [] {}).done();
    matchEventSubscribers[matchId].push_back(subscriber);
}

void MatchTopic::stopMatchEventSubscription(const std::string& matchId, const MatchEventsSubscriber& subscriber) {
    auto* subscribers = findValue(matchEventSubscribers, matchId);
    if (!subscribers) return;
    // Removes one equal entry, so a subscriber added twice stays subscribed once.
    if (const auto found = std::ranges::find(*subscribers, subscriber); found != subscribers->end())
        subscribers->erase(found);
    if (!subscribers->empty()) return;
    // An empty list must not remain: the next start would find the entry and send no command.
    matchEventSubscribers.erase(matchId);
    runCommand<StopMatchSubscriptionCommand>({matchId}).catch_(noOwner, [] {}).done();
}

void MatchTopic::deliver(const MatchEvents& events) const {
    // Events A1, B1, A2 become A1, A2 for match A and B1 for match B, so a subscriber gets one
    // call for each batch, in order of arrival. Null events are dropped.
    OrderedMap<std::string, MatchEvents> eventsByMatch;
    for (const auto& event : events)
        if (event) eventsByMatch[event->matchId].push_back(event);

    // Each list is a copy: a subscriber leaves from inside its call when the match ends.
    for (const auto& [matchId, eventsOfMatch] : eventsByMatch) {
        const auto subscribers = valueOr(matchEventSubscribers, matchId);
        // Late ones, after the end, and strays of another match.
        if (subscribers.empty())
            logInfo("MatchTopic: {} events of match '{}' are ignored", eventsOfMatch.size(), matchId);
        for (const auto& subscriber : subscribers) subscriber(eventsOfMatch);
    }
}

void MatchTopic::receiveInvites(std::vector<Ref<UserLobby>> lobbies) {
    // Nulls go first because the loop dereferences each lobby.
    std::erase(lobbies, Ref<UserLobby>());
    for (const auto& lobby : lobbies) {
        // A newer lobby displaces those with its id or its creator. If a friend's lobby 7 is held
        // and lobby 9 arrives from the same friend, 9 alone remains.
        std::erase_if(matchInvitesReceived, [&](const Ref<UserLobby>& held) {
            return held->id == lobby->id || held->creatorUserId == lobby->creatorUserId;
        });
        matchInvitesReceived.push_back(lobby);
    }
    // Publishes what has just arrived, not the whole held list. The list is moved from, so this
    // stays after the loop.
    if (!lobbies.empty()) _invitesChannel.publishEvent({.matchInvites = std::move(lobbies)}).done();
}

void MatchTopic::forgetInvite(const std::string& userLobbyId) {
    std::erase_if(matchInvitesReceived, [&](const Ref<UserLobby>& held) { return held->id == userLobbyId; });
}

} // namespace tidelark
