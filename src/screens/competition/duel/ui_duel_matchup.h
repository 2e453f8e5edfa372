// The first screen of a duel: joins or resumes the match, shows both players, takes the choice of target fish, loads
// the match's location and tells the server that the client is ready. Then it ends the matchup state.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "engine/time/instant.h"
#include "engine/tween/tween.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

#include <deque>

namespace tidelark {

class DownloadAssetsController;
class DuelLureSelector;
class DuelMatchupState;
class AssetManager;
class FishServiceApi;
class FishingGameManager;
class FTUEManager;
class GameAssetManager;
class FtueServiceApi;
class H2HServiceApi;
class Label;
class ProfilePicController;
class SocialUserServiceApi;
class UserServiceApi;
class UserCardController;
class WebImage;
struct H2HMatchSession;
struct H2HMatchSessionUpdatedEvent;
struct MatchEvent;
struct MatchInfo;
struct User;

class LureButtonController;

/// Shows a fish that a content event names by its id, such as a player's pick.
class DuelFishPickView : public Component {
public:
    Handle<LureButtonController> lure;
    // Fires after the lure has received its fish, so listeners can reveal it already filled.
    Event<> onShown;

    void showFish(const std::string& fishId) const;

private:
    // Goes with the DESCRIBE block in the source file, which lists private members by name.
    DESCRIBED;
};

// Also takes part in localization, so its texts can be set again through localizeText while the
// screen is open.
class UIDuelMatchup : public UISimpleSceneController, public ILocalization {
public:
    struct StateEvents {
        Event<> onSearching, onFound, onLocationSelected, onWaitingForOpponent, onReadyToPlay, onReloadJoining,
            onReloadStarting, onSelectLureFtue, onLoading, onLoadingComplete;
    };
    // These carry a string, matching the parameter of DuelFishPickView::showFish, whereas
    // StateEvents carry nothing.
    struct ContentEvents {
        Event<std::string> onUserFishPick, onOpponentFishPick;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> HideAsync() override;
    void onDestroy() override;

    void onLureSelected(int index);
    void onCancel();
    void onContinue();
    void cleanup();
    void localizeText() override;

private:
    DESCRIBED;

    Task<> join();
    void joined(const Ref<MatchInfo>& joinedMatch);
    void joinFailed(const Error& error);
    void handleH2HMatchSessionUpdatedEvent(const H2HMatchSessionUpdatedEvent& event);
    Task<> processMatchEvents();
    Task<> onMatchupFound();
    // The event is passed by reference and kept alive by the caller only for the length of this
    // call; do not store the reference.
    void onSelectFishStarted(const MatchEvent& event);
    void onSelectFishComplete();
    void showCountdown();
    Task<> initLocation();
    // Taken by value because a coroutine can outlast the caller's string; a reference could dangle
    // after the first suspension.
    Task<> downloadMatchAssets(std::string locationId);
    void onPlayerFishKnown();
    void onOpponentFishKnown();
    void checkIsReady();
    void checkReadyActionSent();
    Task<> processReload();
    Task<> transitionOut();
    void setAllSlotsEnabled(bool enabled) const;
    bool isTutorialDuel() const;

    StateEvents stateEvents;
    ContentEvents contentEvents;
    // Receives true once the tutorial is complete, so cancelling is not offered before that.
    Event<bool> allowCancelEvent;
    Handle<UserCardController> userCard, opponentCard;
    Handle<DownloadAssetsController> downloadAssetsController;
    Handle<Label> timer, locationName, loadingTextField;
    Handle<WebImage> locationImage;
    std::vector<Handle<DuelLureSelector>> duelLureSelectors;
    Handle<ProfilePicController> userProfilePic, opponentProfilePic;

    Needs<AssetManager> assetManager;
    Needs<FishServiceApi> fishService;
    Needs<FishingGameManager> fishingGameManager;
    Needs<FTUEManager> ftueManager;
    Needs<FtueServiceApi> ftueService;
    Needs<GameAssetManager> gameAssetManager;
    Needs<H2HServiceApi> h2hService;
    Needs<SocialUserServiceApi> socialUserService;
    Needs<UserServiceApi> userService;
    Ref<User> user;
    Handle<DuelMatchupState> duelMatchState;
    // Known from the moment the join succeeds, and replaced with each session update.
    Ref<MatchInfo> matchInfo;
    /// The location whose name the screen shows, named again in a new language.
    std::string shownLocationId;
    // Null until the first session update arrives, which is later than matchInfo; code that runs
    // between the two cannot use it.
    Ref<H2HMatchSession> matchSession;
    Instant lureSelectionExpireTime;
    Handle<DuelLureSelector> currentDuelLureSelector;
    // Filled at the back by session updates and emptied from the front by processMatchEvents, so
    // events keep the order in which they came.
    std::deque<Ref<MatchEvent>> eventsToProcess;
    // Killed by cleanup, so that a pending call does not run on a screen that was hidden or
    // destroyed.
    Tween clientReadyDelayedCall;
    // processingMatchEvents and processingReload guard their coroutines against a second start.
    // The first is cleared when the queue is empty, while the second stays set.
    bool reloading = false, processingMatchEvents = false, fishSelected = false, opponentFishSelected = false,
         environmentLoaded = false, readySent = false, clientReadyDelayedCallExpired = false, processingReload = false;
    // heardOfMatch turns true at the first update that goes through the event queue. The reload
    // branch returns earlier and leaves it as it was.
    bool countdownRunning = false, heardOfMatch = false;
};

} // namespace tidelark
