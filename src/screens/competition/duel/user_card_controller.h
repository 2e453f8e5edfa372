// A player's card in the duel screens: name, picture, level, trophies, wins and losses, and the change of trophies
// since the start of the match.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "services/player/match/match_info.h"

namespace tidelark {

class FTUEManager;
class UserServiceApi;
class SocialUserServiceApi;
class Sprite;
class TweenGlyphNumericalValue;
class UIDuelChatBubble;
class UIDuelUserWidget;
class WebImage;
struct H2HChatMessagesUpdatedEvent;
struct H2HMatchSession;
struct SocialUserInfo;
struct UserSummary;

class UserCardController : public Component {
public:
    struct ContentEvents {
        Event<std::string> onUserName, onWins, onLosses, onTrophiesDifference, onLevel;
    } contentEvents;
    Handle<TweenGlyphNumericalValue> trophyQty;
    Handle<WebImage> profileImage;
    Handle<UIDuelUserWidget> userScores;
    Event<> onChatMessage;
    Handle<UIDuelChatBubble> chatBubble;
    Ref<Sprite> wrennaAvatar;

    /// The player's duel figures when the match began; 0 without a match.
    int startingTrophies = 0, startingGamesLost = 0, startingGamesWon = 0;

    /// Completes when both of its look-ups have ended, however they ended.
    Task<> setUserId(std::string userId, Ref<H2HMatchSession> matchSession, Ref<MatchPlayerInfo> matchPlayerInfo);
    void setStats(int trophies, int wins, int losses);

    void onStart() override;

private:
    DESCRIBED;

    Task<> showProfile(std::string userId);
    Task<> showSummary(std::string userId, Ref<MatchPlayerInfo> matchPlayerInfo);
    void showNameAndPicture(const SocialUserInfo& info, bool scriptedOpponent) const;
    void showTrophiesDifference(int trophies) const;
    void handleChatMessages(const H2HChatMessagesUpdatedEvent& event);
    bool showsScriptedOpponent(const std::string& userId) const;

    Ref<H2HStatOverrides> startingStats;
    Needs<FTUEManager> ftueManager;
    Needs<SocialUserServiceApi> socialUserService;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
