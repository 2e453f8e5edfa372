// Joins duels, applies their events to the session, and runs their chat.
#pragma once

#include "core/startup/service_locator.h"
#include "services/player/h2h/h2h_service_api.h"
#include "services/player/h2h/zero_trophies_lost_schedule.h"

namespace tidelark {

// Declarations are enough here, since this header names these types only in references and as
// arguments of Ref and Handle.
class ChatServiceApi;
class H2HTopic;
class MatchServiceApi;
class OstrelServiceApi;
class UserServiceApi;
struct GlobalGameData;
struct OstrelUpdatedEvent;
struct SidebandDataUpdatedEvent;

/// What duels need of the game's assets and screens.
class IH2HServiceSetupData {
public:
    virtual ~IH2HServiceSetupData() = default;
    /// The levels of the player's locations that need no download.
    virtual std::vector<int> getFullyDownloadedUserLocations() const = 0;
    /// Makes the duel screens forget which chat messages they have shown.
    virtual void resetChatMessageHistory() = 0;
};

// Keeps two views of the duel: currentMatchSession, by which isDuelInProgress judges, and
// currentMatchSessionCopy, which is what callers get. They are separate pointers, so the live one
// can be emptied while the last published one stays readable.
class H2HService final : public Object, public H2HServiceApi, public ServiceLocator::IDestroy {
public:
    // Static, as is the schedule it is named after, so it can be asked without an instance of the
    // service.
    static bool isZeroTrophiesLostInEffect();

    explicit H2HService(Ref<IH2HServiceSetupData> setupData);
    void destroy() override;

    // The presence of globalGameData is the whole test: it says nothing of a session or a login.
    bool isValid() const override { return bool(globalGameData); }

    Task<Ref<MatchInfo>> joinMatch(Ref<JoinH2HMatchRequest::H2HMatchOptions> h2HMatchOptions) override;
    Task<Ref<MatchInfo>> rematch(const std::string& matchId) override;
    Task<Ref<MatchInfo>> resumeMatch() override;
    Task<Ref<MatchInfo>> joinMatchByUserLobbyId(const std::string& userLobbyId) override;
    Task<std::string> initiateFriendMatch(const std::string& friendId, const std::string& status) override;
    void cancelMatch() override;
    void rejectRematch(const std::string& matchId) override;
    void rejectBotRematch() override;

    Task<> sendClientReadyAction() override;
    Task<> sendSelectFishAction(const std::string& fishId) override;
    Task<> sendForfeitMatchAction() override;
    // Hands out the stored pointer without copying again, so callers who ask between two updates
    // share one object. That object can describe a finished duel.
    Ref<H2HMatchSession> getCurrentMatchSession() const override { return currentMatchSessionCopy; }

    Ref<InGameChatData> getInGameChatData() override;
    void sendInGameChatMessage(const Ref<InGameChatItem>& chatItem) override;
    void leaveChat(const Ref<H2HMatchSession>& matchSession) override;

private:
    // False without a session, and false again once the session has its matchCompleteEvent, even
    // while currentMatchSession still holds it. A duel whose results are on screen therefore
    // doesn't count as in progress.
    bool isDuelInProgress() const { return currentMatchSession && !currentMatchSession->matchCompleteEvent(); }
    Task<Ref<MatchInfo>> join(const Ref<JoinH2HMatchRequest>& request);
    Ref<MatchInfo> setUpSession(const Ref<MatchInfo>& matchInfo);
    void onMatchEvents(const MatchEvents& batch);
    // Callers must name Kind, as it can't be deduced; Args follow from the arguments. The body
    // isn't in this header, so calls belong in the source file that defines it.
    template <class Kind, class... Args>
    Task<> sendAction(const Args&... args);
    void joinChat(H2HMatchSession& session);
    void publishChatMessages(const ChatMessages& messages) const;
    void handleSidebandData(const SidebandDataUpdatedEvent& event);
    void readZeroTrophiesLostSchedule(const OstrelUpdatedEvent& event);

    // Each thread has a schedule of its own, which starts without times and so covers nothing. One
    // that is read on one thread isn't seen on another.
    static inline thread_local ZeroTrophiesLostSchedule zeroTrophiesLostSchedule;

    Ref<IH2HServiceSetupData> _setupData;
    Handle<UserServiceApi> _userService;
    Handle<MatchServiceApi> _matchService;
    Handle<ChatServiceApi> _chatService;
    Handle<OstrelServiceApi> _ostrelService;
    Handle<H2HTopic> _topic;

    Ref<GlobalGameData> globalGameData;
    /// Empty between duels and while joining.
    Ref<H2HMatchSession> currentMatchSession;
    // Set apart from currentMatchSession because it has to outlast the duel for the screens that
    // still show it.
    Ref<H2HMatchSession> currentMatchSessionCopy;
    /// The finished duel whose results were left last.
    std::string _leftMatchId;
    Ref<InGameChatData> inGameChatData;
    EventHubChannel<H2HMatchSessionUpdatedEvent> _sessionChannel;
    EventHubChannel<H2HChatMessagesUpdatedEvent> _chatChannel;
};

} // namespace tidelark
