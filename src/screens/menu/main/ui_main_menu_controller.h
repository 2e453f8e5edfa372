// The hub that lies over the water between casts. Each time it is shown, or a screen above it closes, it works through
// what is waiting (main_menu_focus.cpp) and points at the tutorial's next step (main_menu_tutorial.cpp).
// Interface: the screens over the hub look for it.
#pragma once

#include "core/startup/needs.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class MysteryBoxServiceApi;
class UISceneManager;
class LureSchoolServiceApi;
class GameStateManager;
class InputLockManager;
class GuidedStepsManager;
class FtueServiceApi;
class FishingGameManager;
class FishServiceApi;
class FTUEManager;
class AlertManager;
class BoostTypeButtonController;
class Label;
class LocationSelectorWidget;
class LureButtonController;
class ProgressNotificationController;
class UILureSchoolMainMenuWidget;
struct Fish;
struct MysteryBoxEntry;

class UIMainMenuController : public UISimpleSceneController {
public:
    struct ShowEvents {
        Event<> onReadyFishDuel, onReadyGenericDuel;
    };
    struct FTUEEvents {
        Event<> onFTUEGoToLuresState, onFTUEEquipWeightState, onFTUECastWithWeightState, onFTUEHideState;
        /// Another screen has come on top: its step shows again when the focus is back.
        Event<> onFTUEOutOfFocus;
    };
    struct H2HFTUEEvents {
        Event<> onReceivedReward, onLocation, onRewardBox, onLureUpgrade, onH2h, onLureUpgrade2, onPlayAnotherMatch,
            onFTUEHideState;
    };
    struct ChanceFTUEEvents {
        Event<> onChanceIntro, onActivateChance, onChanceEquipped, onHideChanceFtue;
    };
    struct RewardStateEvents {
        Event<> onOnlyFreeBag, onProgressiveRewards;
    };
    struct GrowlEvents {
        Event<bool> onRewardsGrowl;
        Event<std::string> onRewardsGrowlCount;
    };
    struct LockedEvents {
        /// Whether the lure school still keeps duels shut.
        Event<bool> onDuelLocked;
    };

    /// Empty while there is no menu.
    static Handle<UIMainMenuController> Instance();
    static bool InstanceValid();

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> LostFocusAsync() override;
    Task<> DismissAsync() override;
    void onLanguageChanged() const;
    Task<> promptToLeave();

    // Buttons

    void OnRodButtonPress();
    void OnLureButtonPress();
    void OnCollectionsButtonPress();
    void OnStoreButtonPress();
    void goToBoostsStore();
    void OnMessagesButtonPress();
    void onTournamentsButtonPress();
    void onSeasonsButtonPress();
    void OnDuelPress();
    void onProgressiveRewards();

    // The tutorial

    void refreshFtueState();
    void HandleBoostButton(Handle<BoostTypeButtonController> button);
    void nextChanceFtueStep();
    void checkFtueAfterMysteryBoxAnim() const;

    void onCreate() override;

private:
    DESCRIBED;

    void subscribe();
    void cleanUp();
    void refreshLureState();
    void updateLureButton(const Ref<Fish>& fish);
    void updateFreeRewardData();
    void updateFreeRewardGrowl() const;
    void refreshDuelLock() const;

    Task<> handleSceneHidden(Handle<UISceneBase> screen);
    /// The name is absent when the menu itself was shown.
    void handleMainMenuShownAfterFocusGain(std::optional<std::string> sceneWhichLostFocus);
    Task<> processFocus(bool withPopUps);
    bool isInFront() const { return alive() && IsShowing && GetHasFocus(); }
    void refreshCounters() const;

    void refreshClassicFtue();
    void refreshDuelFtue();
    void showLocationProgress() const;
    void handleSceneShowing() const;
    void checkForChanceFTUE(bool lureChange);
    Task<> showChanceFtueStep();

    ShowEvents showEvents;
    FTUEEvents ftueEvents;
    H2HFTUEEvents h2hFtueEvents;
    ChanceFTUEEvents chanceFtueEvents;
    RewardStateEvents rewardStateEvents;
    GrowlEvents growlEvents;
    LockedEvents lockedEvents;
    Event<> dismissToolTips;
    /// An alert's banner went up or down, at the top of the middle column.
    Event<bool> onAlertBanner;

    Handle<LureButtonController> lureButton, lureButtonGeneric;
    Handle<ProgressNotificationController> progressNotifications;
    Handle<UILureSchoolMainMenuWidget> lureSchoolWidget;
    Handle<LocationSelectorWidget> locationSelector;
    Handle<Label> locationProgressFtueText, chanceFtueText;

    /// Of the lure last shown.
    Ref<Fish> currentFish;
    Ref<MysteryBoxEntry> freeBagEntry;
    bool hasUnclaimedRewardInCurrentTrack = false;
    Tween processModalsDelay;
    bool processingFocusFlow = false;
    bool showChanceFtue = false;
    int currentChanceFtueIndex = 0;
    int numFishHooked = 0;
    Needs<AlertManager> alertManager;
    Needs<FTUEManager> ftueManager;
    Needs<FishServiceApi> fishService;
    Needs<FishingGameManager> fishingGameManager;
    Needs<FtueServiceApi> ftueService;
    Needs<GuidedStepsManager> guidedStepsManager;
    Needs<InputLockManager> inputLockManager;
    Needs<GameStateManager> gameStateManager;
    Needs<LureSchoolServiceApi> lureSchoolService;
    Needs<UISceneManager> uiSceneManager;
    Needs<MysteryBoxServiceApi> mysteryBoxService;
};

} // namespace tidelark
