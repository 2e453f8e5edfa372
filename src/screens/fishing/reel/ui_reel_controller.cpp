/*
 * Plays one fight from setup to the catch or the break. SetupAsync clears what the last fight left
 * and derives the meter's bounds from the fish, its weight, the rod and the boosts. From then on
 * the meter reports tension and extremes through handlers that only store them, and onUpdate turns
 * the stored values into progress once a frame. Health is not counted down by itself but follows
 * from the reel time gathered so far. Health and tension are copied to the fishing game manager,
 * while the catch, the break and the combo's bonus go to the reel state.
 */
#include "screens/fishing/reel/ui_reel_controller.h"

#include "core/localization/translate.h"
#include "core_extras/percent_text.h"
#include "engine/describe/describe.h"
#include "engine/math/rotation.h"
#include "engine/runtime/frame_time.h"
#include "engine/text/label.h"
#include "gameplay/drivers/duel_game_mode_base_driver.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/gameplay_info_provider.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/reel_state.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/fishing/cast_request.h"
#include "screens/fishing/reel/reel_difficulty.h"
#include "screens/fishing/reel/reel_hud_interface.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/tutorial/ftue_service_api.h"
#include "services/player/user_service_api.h"
#include "ui_toolkit/controls/bel_slider.h"

namespace tidelark {

DESCRIBE(UIReelController, UISimpleSceneController) {
    FIELDS(onFTUEReelingState, onDuelReelingState, onDuelReelingStateFTUE, onLineBroke, onLineTensionExtremeOff);
    FIELDS(onDisplayEncouragingWord, onHideEncouragingWord, reelHUDInterface, fishStaminaMeterTransform);
    FIELDS(fishHealthText, fishTargetLabelText, fishNameText, fishHealthMeter);
    FIELDS(lineTensionExtremeThreshold, lineBreakTime, outsideSweetSpotStaminaReduction);
    METHODS(OnTensionUpdated, OnExtremeLineTensionChange, OnComboUpdated, setReelInputFeedbackValue);
    NEEDS(fishService, fishingGameManager, ftueManager);
}

namespace {

/// The share of the fight that earns one word of praise, and the share before the first.
constexpr float SECTION_SIZE = 0.2f, quietStart = 0.02f;
// The factor is the meter's scale at the distance it had during setup. The fallback serves when
// that distance was zero and cannot be divided by.
constexpr float _staminaMeterScaleFactor = 0.3f, fallbackMeterScale = 0.1f;
constexpr float meterHeight = 1, duelMeterHeight = 1.25f;

} // namespace

// SetState must have come first, because the reel state is written here without a check.
Task<> UIReelController::SetupAsync(Ref<ISetupData> setupData) {
    const auto cast = firstCastResult();
    _fightTime = cast->reelTime;
    _totalReelTime = _currentTimeInExtremeTension = 0;
    // The middle of the meter is also the middle of every bracket that configureMeter builds, so
    // the fight opens inside the sweet spot.
    _lineTension = 0.5f;
    _withinSweetSpot = true;
    _fishHealth = 1;
    // No section has the number -1, so section 0 counts as new and can earn the first word.
    _currentTimeIndex = -1;
    _currentWordIndex = 0;
    _reelState->reelBonusPercent = 0;
    configureMeter(cast);

    const auto game = fishingGameManager.get();
    game->fishHealth = 1;
    _camera = game->fishingGameplayInfo->GetGameplayCamera();
    // The meter has to be at the lure before its distance is measured, since showHealth scales
    // against that distance.
    fishStaminaMeterTransform->setPosition(game->fishingGameplayInfo->GetLurePosition());
    _initialMeterDistance = glm::distance(fishStaminaMeterTransform->position(), _camera->position());

    // Drops a subscription left by an earlier setup that no hide has followed, so that the event
    // is not handled twice.
    eventBus().Unsubscribe(this);
    eventBus().Subscribe<FTUECompleteEvent>(this, &UIReelController::CheckFtueState);
    if (game->isInDuelMode()) showDuelTarget();
    co_await UISimpleSceneController::SetupAsync(setupData);
}

// Where the game data has nothing for this fish, the meter stays as it was in the last fight.
void UIReelController::configureMeter(const Ref<CastResult>& cast) {
    const auto fishing = fishService.get();
    const auto data = cachedGameData();
    const auto fish = fishing->getFish(cast->fishId);
    // Until the tutorial is complete the default difficulty applies, whatever the fish weighs.
    const auto difficulty = isTutorialComplete() ? GetMiniGameWeightClass(*fish, cast->weight) : ReelDifficulty();
    const auto input = valueOr(data->reelInputConfigs, difficulty.inputDifficulty());
    const auto sweetSpot =
        firstOrDefault(data->sweetSpotConfigs, [&](const auto& config) { return config->fishRarity == fish->rarity; });
    if (!input || !sweetSpot) return;

    // A higher weightScale narrows the spot. With widths from 0.4 down to 0.2 and a scale of 0.5
    // the width is 0.3, and the bracket runs from 0.35 to 0.65.
    const float width = lerp(float(sweetSpot->maxWidth), float(sweetSpot->minWidth), difficulty.weightScale);
    const int rodLevel = fishing->getSelectedUserRod(loggedInUser())->level;
    _reelInputConfiguration = {
        .bracketStartPosition = 0.5f - width / 2,
        .bracketEndPosition = 0.5f + width / 2,
        .minFillSeconds = input->timeToFillMin,
        .maxFillSeconds = input->timeToFillMax,
        .easeCurve = input->easeCurveType,
        .comboFillSeconds =
            comboFillSeconds(data->rodLevelReelBonusFillSpeed, rodLevel, cast->boosts.contains(BoostType::speedup)),
        .extremeTensionThreshold = lineTensionExtremeThreshold,
    };
    reelHUDInterface->setCastData(cast);
    reelHUDInterface->ConfigureDifficulty(_reelInputConfiguration, sweetSpot);
}

// Without a tutorial manager the tutorial counts as complete, so the full difficulty applies and
// the line can break.
bool UIReelController::isTutorialComplete() const {
    const auto tutorial = ftueManager.get();
    return !tutorial || tutorial->isFTUEComplete();
}

void UIReelController::showDuelTarget() const {
    const auto& lureId = fishingGameManager->dualGameModeDriver()->currentSelectedLureId;
    fishTargetLabelText->setText(translate("gameplay.healthmeter-targetlabel"));
    fishNameText->setText(fishService->getFish(lureId)->localizedName());
}

Task<> UIReelController::ShowAsync() {
    co_await UISimpleSceneController::ShowAsync();
    // The screen may have gone while the base class was still showing it, and its members must not
    // be touched then.
    if (isInvalid()) co_return;
    // The duel tutorial goes before the ordinary duel. A solo fight goes through CheckFtueState,
    // which may raise nothing.
    if (loggedInUser()->isH2hFtue && !ftueManager->isCatchFishTutorialH2hComplete()) onDuelReelingStateFTUE();
    else if (fishingGameManager->isInDuelMode()) onDuelReelingState();
    else CheckFtueState();
    reelHUDInterface->Reset();
}

Task<> UIReelController::HideAsync() {
    if (EventBusRef::instanceValid()) eventBus().Unsubscribe(this);
    // The screen still shows while it fades out, and a fish that is caught must not break the line then.
    _currentTimeInExtremeTension = 0;
    onLineTensionExtremeOff();
    co_await UISimpleSceneController::HideAsync();
}

// Runs on show and again on each FTUECompleteEvent, so the health test keeps a fight that is
// already won from entering the tutorial state.
void UIReelController::CheckFtueState() const {
    if (!ftueManager->isCatchFishTutorialComplete() && _fishHealth > 0) onFTUEReelingState();
}

void UIReelController::onUpdate() {
    const auto game = fishingGameManager.get();
    if (!IsShowing || !game || !_camera) return;

    if (_fishHealth > 0) tireFish(Time::deltaTime());
    // Nothing here remembers that the catch was reported. Health stays at zero, and the call stops
    // repeating only once the current game state is no longer a ReelState.
    if (_fishHealth <= 0 && _reelState && is<ReelState>(GameStateManager::currentGameState())) {
        _reelState->FishCaught();
        reelHUDInterface->SetPointsCounterText();
    }
    runLineBreakCountdown(Time::deltaTime());
    showHealth();
    game->lineTension = _lineTension;
    game->fishHealth = _fishHealth;
}

void UIReelController::tireFish(float seconds) {
    _withinSweetSpot = _reelInputConfiguration.bracketStartPosition <= _lineTension &&
                       _lineTension <= _reelInputConfiguration.bracketEndPosition;
    // Time outside the spot counts for less. With a reduction of 0.25, one second there adds 0.75
    // seconds of reel time.
    _totalReelTime += seconds * (_withinSweetSpot ? 1 : 1 - outsideSweetSpotStaminaReduction);
    // Four seconds of a ten second fight give 0.4, and so a health of 0.6. The comparison also
    // keeps a fight time of zero out of the division: progress is then 1 at once.
    const float progress = _totalReelTime < _fightTime ? _totalReelTime / _fightTime : 1;
    _fishHealth = 1 - progress;
    if (progress > quietStart && progress < 1) encourage(progress);

    const auto game = fishingGameManager.get();
    const Vector3 lure = game->fishingGameplayInfo->GetLurePosition();
    // Only x and z follow the lure. The height is fixed, so the meter does not bob with it.
    fishStaminaMeterTransform->setPosition({lure.x, game->isInDuelMode() ? duelMeterHeight : meterHeight, lure.z});
}

// Every section that begins in the sweet spot brings a warmer word; leaving the spot starts the streak again.
void UIReelController::encourage(float progress) {
    if (!_withinSweetSpot) {
        _currentWordIndex = 0;
        onHideEncouragingWord();
    }
    const int section = int(progress / SECTION_SIZE);
    // The section is recorded even outside the sweet spot. One that is entered outside therefore
    // earns no word, even if the cursor comes back before it ends.
    if (std::exchange(_currentTimeIndex, section) != section && _withinSweetSpot)
        onDisplayEncouragingWord(_currentWordIndex++);
}

// A repeated report of extreme tension leaves a running countdown alone, and the end of the
// extreme clears it. During the tutorial the countdown never starts.
void UIReelController::OnExtremeLineTensionChange(bool isExtreme) {
    if (!isTutorialComplete() || (isExtreme && _currentTimeInExtremeTension > 0)) return;
    _currentTimeInExtremeTension = isExtreme ? lineBreakTime : 0;
}

void UIReelController::runLineBreakCountdown(float seconds) {
    if (_currentTimeInExtremeTension > 0) _currentTimeInExtremeTension -= seconds;
    // Zero means that no countdown runs, so only a value below it breaks the line: 0.01 seconds
    // left and a frame of 0.016 give -0.006.
    if (_currentTimeInExtremeTension >= 0 || !_reelState) return;
    // Left negative, the value would break the line again on the next frame.
    _currentTimeInExtremeTension = 0;
    fishingGameManager->lineBroke = true;
    _reelState->BreakLine();
    onLineBroke();
}

void UIReelController::showHealth() const {
    fishHealthMeter->setValue(_fishHealth);
    fishHealthText->setText(percentText(roundToInt(_fishHealth * 100)));

    // It grows with its distance, and so keeps its size on the screen.
    const float distance = glm::distance(fishStaminaMeterTransform->position(), _camera->position());
    // With 10 units at setup and 20 now, the scale is 0.6, twice the 0.3 it had at first.
    fishStaminaMeterTransform->setLocalScale(Vector3(
        _initialMeterDistance == 0 ? fallbackMeterScale : distance * _staminaMeterScaleFactor / _initialMeterDistance));
    // Takes the camera's direction rather than the way to its position, so the meter stays
    // parallel to the view even at the edge of the screen.
    fishStaminaMeterTransform->setRotation(lookRotation(_camera->forward()));
}

void UIReelController::OnComboUpdated(float comboValue) const {
    if (!_reelState || !IsShowing) return;
    // The least percentage is the bonus of an empty combo, and the first full combo fills the
    // rest. With a least of 50, a combo of 0.5 gives 75 and 1 gives 100. Beyond 1 the value counts
    // as it is, up to 200 percent.
    const float least = float(cachedGameData()->minReelCompletePercent()) / 100;
    const float value = comboValue < 1 ? least + (1 - least) * comboValue : comboValue;
    _reelState->reelBonusPercent = clampTo(value, 0, 2) * 100;
}

} // namespace tidelark
