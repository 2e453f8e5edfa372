// The duel tutorial's two screens: the scripted first duel over solo fishing, and the guide that leads to the first
// real duel.
#pragma once

#include "core/startup/needs.h"
#include "engine/tween/sequence.h"
#include "gameplay/states/fish_caught_state.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class FishCaughtState;
class FTUEManager;
class FishDataManager;
class FishServiceApi;
class FishingGameManager;
class GameState;
class GuidedStepsManager;
class Label;
class UIDuelUserWidget;
class UserServiceApi;
class WebImage;
struct CastResult;

/// No match exists: the player fishes alone while a scripted rival pretends to catch a fish a little after each bite.
class H2HFtueController : public UISimpleSceneController, public TutorialWinView {
public:
    static constexpr const char* USER_FISH = "fish_1_2";
    static constexpr const char* WRENNA_FISH = "fish_1_3";
    /// The rival's catch trails the player's by this much.
    static constexpr int WRENNA_POINTS_BEHIND = 23;

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> DismissAsync() override;
    void onDestroy() override;

    void showFTUEWin() override { onCongrats(); }
    void onGetReward();

private:
    DESCRIBED;

    void handleCastResult(const Ref<CastResult>& result);
    void handleFishHooked();
    void handleGameStateChanged(const Handle<GameState>& fromState, const Handle<GameState>& toState);
    void showWrennaCatch();
    void teardown();

    Handle<UIDuelUserWidget> userWidget, opponentWidget;
    Event<> onCatchingFtue, onCaughtFtue, onCongrats;
    Handle<Label> fishNameField, fishScoreField;
    Handle<WebImage> fishImageField;

    int wrennaPoints = 0;
    int userPoints = 0;
    /// Every script still running: a second bite starts another beside the first.
    std::vector<Sequence> seq;
    Ref<CastResult> castResult;
    Handle<FishCaughtState> fishCaughtState;
    Needs<FishDataManager> fishDataManager;
    Needs<FishServiceApi> fishService;
    Needs<FishingGameManager> fishingGameManager;
    Needs<FTUEManager> ftueManager;
    Needs<UserServiceApi> userService;
};

/// The guide to duels, shown once before the first duel after the tutorial.
class GuidedStepsH2HController : public UISimpleSceneController {
public:
    Task<> onGuidedStepsComplete();

private:
    DESCRIBED;

    Needs<GuidedStepsManager> guidedStepsManager;
};

} // namespace tidelark
