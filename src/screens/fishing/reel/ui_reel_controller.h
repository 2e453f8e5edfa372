// The screen of the fight. It sets the tension meter up for the fish, tires the fish out, and breaks the line when the
// tension stays extreme. The outcome and the reel bonus go to the reel state.
#pragma once

#include "core/startup/needs.h"
#include "gameplay/states/reel_state.h"
#include "screens/fishing/reel/reel_input_configuration.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class FishingGameManager;
class FishServiceApi;
class FTUEManager;
class BelSlider;
class Label;
class ReelHUDInterface;
struct CastResult;

class UIReelController : public UISimpleSceneController, public ReelView {
public:
    void SetState(const Handle<ReelState>& reelState) override { _reelState = reelState; }

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> HideAsync() override;

    // The meter's events are wired to these.
    void OnTensionUpdated(float tension) { _lineTension = tension; }
    void OnExtremeLineTensionChange(bool isExtreme);
    void OnComboUpdated(float comboValue) const;
    /// The rod takes its tilt from the line, not from here.
    void setReelInputFeedbackValue(float) {}

    void CheckFtueState() const;
    /// In seconds, were the cursor to stay in the sweet spot.
    float GetCatchTimeRemaining() const override { return _fightTime - _totalReelTime; }

    void onUpdate() override;

private:
    DESCRIBED;

    void configureMeter(const Ref<CastResult>& cast);
    void showDuelTarget() const;
    bool isTutorialComplete() const;
    void tireFish(float seconds);
    void encourage(float progress);
    void runLineBreakCountdown(float seconds);
    void showHealth() const;

    Event<> onFTUEReelingState, onDuelReelingState, onDuelReelingStateFTUE;
    Event<> onLineBroke, onLineTensionExtremeOff;
    Event<int> onDisplayEncouragingWord;
    Event<> onHideEncouragingWord;
    Handle<ReelHUDInterface> reelHUDInterface;
    /// It floats in the world, above the lure.
    Handle<Node> fishStaminaMeterTransform;
    Handle<Label> fishHealthText, fishTargetLabelText, fishNameText;
    Handle<BelSlider> fishHealthMeter;
    float lineTensionExtremeThreshold = 0.2f;
    float lineBreakTime = 2;
    /// The share by which the fish tires more slowly while the cursor is outside the sweet spot.
    float outsideSweetSpotStaminaReduction = 0;

    Handle<ReelState> _reelState;
    ReelInputConfiguration _reelInputConfiguration;
    float _fightTime = 0, _totalReelTime = 0;
    float _fishHealth = 1;
    float _lineTension = 0.5f;
    bool _withinSweetSpot = true;
    /// Counts down to the break; zero while the line is safe.
    float _currentTimeInExtremeTension = 0;
    Handle<Node> _camera;
    float _initialMeterDistance = 0;
    int _currentTimeIndex = -1, _currentWordIndex = 0;
    Needs<FTUEManager> ftueManager;
    Needs<FishServiceApi> fishService;
    Needs<FishingGameManager> fishingGameManager;
};

} // namespace tidelark
