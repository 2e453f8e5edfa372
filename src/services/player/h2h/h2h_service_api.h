// The client's side of a duel. The duel screens decide when things happen; the service holds the state.
#pragma once

#include "core/events/event_hub_event.h"
#include "services/player/h2h/h2h_match_session.h"
#include "services/player/h2h/h2h_messages.h"
#include "social/chat/chat_message.h"

namespace tidelark {

/// A new subscriber is told the present session, if there is one, without events.
struct H2HMatchSessionUpdatedEvent : EventHubEvent {
    /// A shallow copy.
    Ref<H2HMatchSession> matchSession;
    /// What caused the update. Empty for a session that has just been set up.
    MatchEvents matchEvents;
};

struct H2HChatMessagesUpdatedEvent : EventHubEvent {
    ChatMessages chatMessages;
};

struct H2HShotEvent : EventHubEvent {};

class H2HServiceApi {
public:
    static constexpr const char* requestedRematchChatId = "private-chat-text-1";
    static constexpr const char* rejectedRematchChatId = "private-chat-text-2";
    static constexpr std::array<std::string_view, 2> rematchChatIds{requestedRematchChatId, rejectedRematchChatId};

    virtual ~H2HServiceApi() = default;

    /// Whether the static game data has arrived.
    virtual bool isValid() const = 0;

    /// These five are rejected while a duel is unfinished. When one resolves with a match, its session is set up.
    virtual Task<Ref<MatchInfo>> joinMatch(Ref<JoinH2HMatchRequest::H2HMatchOptions> h2HMatchOptions) = 0;
    virtual Task<Ref<MatchInfo>> rematch(const std::string& matchId) = 0;
    virtual Task<Ref<MatchInfo>> resumeMatch() = 0;
    virtual Task<Ref<MatchInfo>> joinMatchByUserLobbyId(const std::string& userLobbyId) = 0;
    /// Resolves with the id of the lobby to join. `status` is the friend's presence, for analytics.
    virtual Task<std::string> initiateFriendMatch(const std::string& friendId, const std::string& status) = 0;
    /// Gives up a join that is under way.
    virtual void cancelMatch() = 0;
    virtual void rejectRematch(const std::string& matchId) = 0;
    /// Shows a bot's refusal of a rematch, as if it had been sent in the chat.
    virtual void rejectBotRematch() = 0;

    virtual Task<> sendClientReadyAction() = 0;
    virtual Task<> sendSelectFishAction(const std::string& fishId) = 0;
    virtual Task<> sendForfeitMatchAction() = 0;
    /// The copy last published. It outlasts its duel, until the next one is set up.
    virtual Ref<H2HMatchSession> getCurrentMatchSession() const = 0;

    virtual Ref<InGameChatData> getInGameChatData() = 0;
    /// Sends only an item of the catalogue that was last handed out.
    virtual void sendInGameChatMessage(const Ref<InGameChatItem>& chatItem) = 0;
    virtual void leaveChat(const Ref<H2HMatchSession>& matchSession) = 0;
};

} // namespace tidelark
