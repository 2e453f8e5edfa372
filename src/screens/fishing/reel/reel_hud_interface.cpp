/*
 * Runs the tension meter frame by frame and reports it through events. The cast data comes first,
 * then ConfigureDifficulty, which stores the fight's numbers and calls Initialize; nothing moves
 * until StartInitialTensionTween sets `reeling`. From then on onUpdate moves the sweet spot, then
 * the cursor, and derives the zone from both. Time in the normal zone adds up in
 * `currentComboTime`, from which the combo, the bonus, the percentage and the points all follow.
 */
#include "screens/fishing/reel/reel_hud_interface.h"

#include "core/startup/service_locator.h"
#include "engine/describe/describe.h"
#include "engine/math/scalar.h"
#include "engine/runtime/frame_time.h"
#include "engine/ui/graphics/image.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "platform/preferences.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/user_service_api.h"

namespace tidelark {

DESCRIBE(ReelHUDInterface::ImagesAndColors) {
    FIELDS(belowRangeColor, withinRangeColor, aboveRangeColor, belowRangeSprite, withinRangeSprite, aboveRangeSprite);
    FIELDS(imagesToReceiveColors, imagesToReceiveSprites);
}

DESCRIBE(ReelHUDInterface::ValueEvents) {
    FIELDS(onReelTensionValueChanged, onLeftBracketValueChanged, onRightBracketValueChanged, onComboValueChanged);
    FIELDS(onBonusValueChanged, onBonusValueInactive, onReachedMaxPoints, onExtremeTensionChanged);
    FIELDS(onPointsCounterValueChanged, onPercentCompleteChanged, onComboMinimumPointsChanged);
    FIELDS(onComboMaximumPercentChanged, onMaximumPointsChanged);
}

DESCRIBE(ReelHUDInterface::ArtEvents) {
    FIELDS(onValueBelowRange, onValueWithinRange, onValueAboveRange, onInitialize);
    FIELDS(onExtremeTensionOn, onExtremeTensionOff, onPlayExtremeTensionAnimation);
}

DESCRIBE(ReelHUDInterface, Component) {
    FIELDS(tweenDurationBelowScale, tweenDurationBetweenScale, tweenDurationAboveScale);
    FIELDS(minVariationScale, maxVariationScale, variationPeriodSecs, noAutoRestartTime);
    FIELDS(decayRate, decayCurve, minDecayVariationScale, maxDecayVariationScale, decayVariationPeriodSecs);
    FIELDS(tweenCurve, minTweenDuration, maxTweenDuration, leftBracketPosition, rightBracketPosition, easeCurves);
    FIELDS(comboMeterFillSeconds, extremeTensionThreshold, multiplierTextIncrementDelay, comboIncrementDelay);
    FIELDS(imagesAndColors, valueEvents, artEvents, ReelInputFeedbackUpdated);
    METHODS(StartInitialTensionTween, TweenReelTensionValue);
    NEEDS(fishService, fishingGameManager, ftueManager);
}

namespace {

constexpr std::string_view feedbackModeKey = "REEL_ROD_FEEDBACK_MODE";
// The percentage that SetPointsCounterText reaches with both meters full: a combo of 2, times 100.
constexpr float fullBonusPercent = 200;
constexpr float extremeAnimationInterval = 0.05f;
// The share of the old tilt that each frame keeps. It counts frames, not seconds.
constexpr float tiltSmoothing = 0.9f;

} // namespace

// The list follows the enum's order from 0, so with this default the configured curve index is the
// number of the Ease itself.
std::vector<Ease> ReelHUDInterface::standardEases() {
    std::vector<Ease> eases;
    for (int ease = 0; ease <= int(Ease::InOutCirc); ++ease) eases.push_back(Ease(ease));
    return eases;
}

void ReelHUDInterface::onCreate() {
    // Without a stored choice the shared static default stays. Any number but 0 turns the tilt on.
    if (preferences().has(feedbackModeKey))
        reelFeedbackMode = preferences().getInt(feedbackModeKey) ? ReelFeedbackMode::ROD_TILT : ReelFeedbackMode::NONE;
    // Without cached game data both values stay 0: the bonus adds nothing to the percentage shown,
    // and an empty combo meter counts as 0 percent.
    if (const auto data = cachedGameData()) {
        reelBonusMax = data->reelBonusPointsPct();
        minComplete = float(data->minReelCompletePercent()) / 100;
    }
}

// The numbers must be stored before Initialize, which draws the push duration from the new limits
// and reports the new bracket. A moving sweet spot is set up after it and replaces that bracket;
// onUpdate reports the replacement.
void ReelHUDInterface::ConfigureDifficulty(const ReelInputConfiguration& config,
                                           const Ref<SweetSpotConfig>& sweetSpotConfig) {
    comboMeterFillSeconds = config.comboFillSeconds;
    extremeTensionThreshold = config.extremeTensionThreshold;
    minTweenDuration = config.minFillSeconds;
    maxTweenDuration = config.maxFillSeconds;
    leftBracketPosition = config.bracketStartPosition;
    rightBracketPosition = config.bracketEndPosition;
    // An index outside the list takes its nearest end. An empty list leaves the curve as it was.
    if (!easeCurves.empty()) tweenCurve = easeCurves[size_t(clampTo(config.easeCurve, 0, int(easeCurves.size()) - 1))];
    decayVariationToggle = false;
    Initialize();

    const auto user = loggedInUser();
    enabledNewReel = user && user->isMovingSweetSpotEnabled;
    if (enabledNewReel && sweetSpotConfig) startMovingSweetSpot(*sweetSpotConfig);
}

// Also runs each time the component is enabled, possibly before there is a cast; the point limits
// are then left out.
void ReelHUDInterface::Initialize() {
    postedMaxPoints = isExtremeTension = false;
    currentComboTime = currentMultiplierTime = _reelInputSmoothed = 0;
    currentLineTension = TensionLevels::none;
    comboWaitTween.kill();
    _extremeAnimation.kill();
    resetMotion();

    const auto tutorial = ftueManager.get();
    // With no tutorial manager the tutorial counts as done, so the cursor gets no assist.
    ftueComplete = !tutorial || tutorial->isFTUEComplete();
    const auto game = fishingGameManager.get();
    speedBoostActive = game && game->Boosts().contains(BoostType::speedup);

    reportBracket();
    artEvents.onInitialize();
    valueEvents.onPointsCounterValueChanged("");
    if (currentFishData) reportPointLimits();
}

// Also sets `maximumBonus`, which SetPointsCounterText needs for the percentage in the bonus. A
// bonus of 50 is announced as a maximum of 150 percent.
void ReelHUDInterface::reportPointLimits() {
    maximumBonus = int(reelBonusMax);
    valueEvents.onComboMinimumPointsChanged(std::to_string(currentFishData->points));
    valueEvents.onComboMaximumPercentChanged(std::to_string(maximumBonus + 100));
    valueEvents.onMaximumPointsChanged(std::to_string(fishService->getBonusPoints(currentFishData, fullBonusPercent)));
}

void ReelHUDInterface::reportBracket() const {
    valueEvents.onLeftBracketValueChanged(leftBracketPosition);
    valueEvents.onRightBracketValueChanged(rightBracketPosition);
}

// Starts no tween, whatever the name says: it centres the cursor and lets onUpdate begin its work.
void ReelHUDInterface::StartInitialTensionTween() {
    reeling = true;
    reelTension = centre;
}

// Only the combo time goes back. The cursor, the sweet spot and `postedMaxPoints` stay, so filling
// the meters again raises no second onReachedMaxPoints.
void ReelHUDInterface::Reset() {
    currentComboTime = 0;
    refreshCombo();
    SetPointsCounterText();
}

void ReelHUDInterface::onUpdate() {
    if (!reeling) return;
    const float seconds = Time::deltaTime();
    if (enabledNewReel) {
        updateSweetSpot(seconds);
        reportBracket();
    }
    // Comes after the sweet spot's move, since the push depends on the cursor's side of the
    // bracket, and before updateZone, which judges the new position.
    moveCursor(seconds);
    valueEvents.onReelTensionValueChanged(reelTension);

    updateZone(seconds);
    updateExtremeTension();
    if (reelFeedbackMode != ReelFeedbackMode::NONE) updateRodTilt();
    colorImages();
}

void ReelHUDInterface::updateZone(float seconds) {
    currentMultiplierTime += seconds;
    if (reelTension <= 0) currentLineTension = TensionLevels::none;
    // At either end of the meter no zone event is raised and no combo time is added. At the right
    // end the last zone is kept. A sweet spot that reaches the end still counts there, hence the
    // test against its right edge.
    if (reelTension <= 0 || (reelTension >= 1 && reelTension > rightBracketPosition)) return;

    if (reelTension < leftBracketPosition) {
        currentLineTension = TensionLevels::low;
        artEvents.onValueBelowRange();
    } else if (reelTension <= rightBracketPosition) {
        currentLineTension = TensionLevels::normal;
        artEvents.onValueWithinRange();
        // Time outside the sweet spot adds nothing but takes nothing away either.
        currentComboTime += seconds;
    } else {
        currentLineTension = TensionLevels::high;
        artEvents.onValueAboveRange();
    }

    if (currentMultiplierTime > multiplierTextIncrementDelay) {
        currentMultiplierTime = 0;
        SetPointsCounterText();
    }
    // In the sweet spot the combo is refreshed every frame; outside it, only when the wait started
    // by the last refresh is over.
    if (currentLineTension == TensionLevels::normal || !comboWaitTween.isActive()) refreshCombo();
}

// With 3 s for the combo and 1.8 s for the bonus, 1.5 s gives 0.5, 3.9 s gives 1.5, and from 4.8 s
// on it stays at 2. A fill time of 0 goes straight to the bonus part, without a division by 0.
float ReelHUDInterface::comboValue() const {
    if (currentComboTime < comboMeterFillSeconds) return currentComboTime / comboMeterFillSeconds;
    return 1 + clamp01((currentComboTime - comboMeterFillSeconds) / bonusSeconds());
}

void ReelHUDInterface::refreshCombo() {
    if (!comboWaitTween.isActive()) comboWaitTween = timer(this, comboIncrementDelay).unscaled();

    const float combo = comboValue();
    valueEvents.onComboValueChanged(combo);
    if (combo <= 1) return valueEvents.onBonusValueInactive();
    valueEvents.onBonusValueChanged(combo - 1);

    // Full counts one fixed step early: with the times 3 s and 1.8 s and a step of 0.02 s, from
    // about 4.78 s. The flag keeps the event to once until the next Initialize.
    if (postedMaxPoints || currentComboTime + Time::fixedDeltaTime < comboMeterFillSeconds + bonusSeconds()) return;
    postedMaxPoints = true;
    SetPointsCounterText();
    valueEvents.onReachedMaxPoints();
}

void ReelHUDInterface::SetPointsCounterText() const {
    if (!currentFishData) return;
    const float combo = comboValue();
    const bool inBonus = combo > 1;
    // The combo meter fills what `minComplete` leaves: with 0.4, a combo of 0.5 gives 70 percent.
    // In the bonus the combo itself is the percentage, so 1.5 gives 150.
    const float reelPercent = (inBonus ? combo : minComplete + combo * (1 - minComplete)) * 100;
    const int points = fishService->getAdjustedPoints(currentFishData, reelPercent);
    valueEvents.onPointsCounterValueChanged(std::to_string(points));
    // The percentage shown differs from the one that sets the points: a combo of 1.5 with a
    // maximum bonus of 50 shows 125, while the points are worked out from 150.
    valueEvents.onPercentCompleteChanged(
        std::to_string(inBonus ? 100 + int((combo - 1) * float(maximumBonus)) : int(reelPercent)));
}

// With a threshold of 0.1, tension below 0.1 or above 0.9 is extreme. A threshold of 0 turns this
// off, since the cursor stays within 0 to 1 and both comparisons are strict.
void ReelHUDInterface::updateExtremeTension() {
    const bool taut = reelTension > 1 - extremeTensionThreshold;
    const bool extreme = taut || reelTension < extremeTensionThreshold;
    // The events mark a change only; a frame that stays on the same side ends here.
    if (std::exchange(isExtremeTension, extreme) == extreme) return;

    (extreme ? artEvents.onExtremeTensionOn : artEvents.onExtremeTensionOff)();
    valueEvents.onExtremeTensionChanged(extreme);
    _extremeAnimation.kill();
    if (taut)
        _extremeAnimation =
            repeatingCall(this, 0, extremeAnimationInterval, [this] { artEvents.onPlayExtremeTensionAnimation(); });
}

void ReelHUDInterface::updateRodTilt() {
    // The tilt follows the middle of the sweet spot, not the cursor: a middle of 0.7 gives 0.4.
    // Starting from 0, the smoothed value is then 0.04 after one frame and 0.076 after two.
    const float offset = ((leftBracketPosition + rightBracketPosition) / 2 - centre) * 2;
    _reelInputSmoothed = tiltSmoothing * _reelInputSmoothed + (1 - tiltSmoothing) * offset;
    ReelInputFeedbackUpdated(clampTo(_reelInputSmoothed, -1, 1));
}

void ReelHUDInterface::colorImages() const {
    // Both `none` and `low` take the look for below the range.
    const auto byZone = [this](const auto& below, const auto& within, const auto& above) {
        if (currentLineTension == TensionLevels::normal) return within;
        return currentLineTension == TensionLevels::high ? above : below;
    };
    const ImagesAndColors& look = imagesAndColors;
    for (const auto& image : look.imagesToReceiveSprites)
        if (image) image->setSprite(byZone(look.belowRangeSprite, look.withinRangeSprite, look.aboveRangeSprite));
    for (const auto& image : look.imagesToReceiveColors)
        if (image) image->setColor(byZone(look.belowRangeColor, look.withinRangeColor, look.aboveRangeColor));
}

} // namespace tidelark
