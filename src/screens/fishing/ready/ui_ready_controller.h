// The screen with the cast button. A press starts the wind-up, at whose end the cast goes to the server. It also
// chooses the hint that the tutorial or the game mode calls for.
// Interface: the menu and a duel's HUD drive the cast button.
#pragma once

#include "core/startup/needs.h"
#include "gameplay/states/ready_state.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UISceneManager;
class LureSchoolServiceApi;
class GuidedStepsManager;
class FishingGameManager;
class FTUEManager;
class FishServiceApi;
class DisplayManager;
class CanvasGroup;
class GameState;

class UIReadyController : public UISimpleSceneController, public ReadyView {
public:
    /// From the press to the request.
    static constexpr float CAST_BUTTON_HELD_AUTO_DELAY_SECS = 2;

    void SetState(const Handle<GameState>& readyState) override;

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> DismissAsync() override;

    void OnCastButtonDown();
    /// The cast follows the press, however short that was.
    void OnCastButtonUp() {}
    void OnCastButtonTap();
    /// Anything but 0 makes the button start a duel.
    void onButtonModeStateChange(int state) { currentButtonModeState = state; }
    void onShowFreeCastLockedInfo() const;

    void refreshFtueState(bool h2hBoostFtueComplete) override;
    void OnReadyToCast() const;

    void onCreate() override;

private:
    DESCRIBED;

    void showCastHint() const;
    bool isReadyStateCurrent() const;
    /// The button is on its duel side: the tap goes to a duel rather than casting.
    bool startsADuel() const;
    bool coveredSincePress() const;
    void endWindUp();
    void shieldMenus(bool shielded);
    Task<> freeCast();
    void refreshDuelTutorial(bool h2hBoostFtueComplete) const;
    void refreshClassicTutorial() const;
    /// Between the tutorial's casts: the cast button goes, and the menu with the next step stays.
    void hideForTheTutorial() const;
    void raiseModeEvent() const;
    void unsubscribe();

    Event<> onDuelTutorialShowState, onFTUEShowState, onLureSchoolCastLocked;
    Event<> onScreenResolutionChanged, onH2H, onMainMenu;
    /// A press has been taken.
    Event<> _onWindUp;
    /// It rises by `_shieldLift` during the wind-up. The aiming area then covers the menus, so that the cast cannot
    /// start beneath a screen opened meanwhile.
    Handle<StackedCameraData> _camera;
    int _shieldLift = 0;
    /// The fish and duel sides beside the button: they take no touch during the wind-up, since the press has already
    /// chosen what it does, and the locked side would open its screen over the lake.
    Handle<CanvasGroup> _modes;

    int currentButtonModeState = 0;
    Handle<GameState> _readyState;
    Tween _releaseDelay;
    std::vector<Handle<UISceneBase>> _screensAtPress;
    bool _shielding = false;
    Needs<DisplayManager> displayManager;
    Needs<FTUEManager> ftueManager;
    Needs<FishServiceApi> fishService;
    Needs<FishingGameManager> fishingGameManager;
    Needs<GuidedStepsManager> guidedStepsManager;
    Needs<LureSchoolServiceApi> lureSchoolService;
    Needs<UISceneManager> uiSceneManager;
};

} // namespace tidelark
