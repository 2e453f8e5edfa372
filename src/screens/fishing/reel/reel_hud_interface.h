// The tension meter of the fight. Holding the reel button pushes a cursor to the right and the fish pulls it left; time
// in the sweet spot fills a combo meter and then a bonus meter. It only reports: the reel screen decides the outcome.
// The cursor's motion is in reel_hud_motion.cpp. See docs/fishing.md.
#pragma once

#include "core/startup/needs.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "screens/fishing/reel/reel_input_configuration.h"

namespace tidelark {

class FishingGameManager;
class FishServiceApi;
class FTUEManager;
class Image;
class Sprite;
struct CastResult;
struct SweetSpotConfig;

class ReelHUDInterface : public Component {
public:
    enum class ReelFeedbackMode { NONE, ROD_TILT };
    enum class TensionLevels { none, low, normal, high, max };

    struct ImagesAndColors {
        Color32 belowRangeColor = Color::red, withinRangeColor = Color::blue, aboveRangeColor = Color::red;
        Ref<Sprite> belowRangeSprite, withinRangeSprite, aboveRangeSprite;
        std::vector<Handle<Image>> imagesToReceiveColors, imagesToReceiveSprites;
    };

    struct ValueEvents {
        Event<float> onReelTensionValueChanged, onLeftBracketValueChanged, onRightBracketValueChanged;
        /// From 0 to 1 while the combo meter fills, and on to 2 with the bonus meter.
        Event<float> onComboValueChanged;
        Event<float> onBonusValueChanged;
        Event<> onBonusValueInactive, onReachedMaxPoints;
        Event<bool> onExtremeTensionChanged;
        Event<std::string> onPointsCounterValueChanged, onPercentCompleteChanged;
        Event<std::string> onComboMinimumPointsChanged, onComboMaximumPercentChanged, onMaximumPointsChanged;
    };

    struct ArtEvents {
        /// One of these three is raised every frame.
        Event<> onValueBelowRange, onValueWithinRange, onValueAboveRange;
        Event<> onInitialize;
        Event<> onExtremeTensionOn, onExtremeTensionOff, onPlayExtremeTensionAnimation;
    };

    static inline thread_local ReelFeedbackMode reelFeedbackMode = ReelFeedbackMode::ROD_TILT;

    ValueEvents valueEvents;
    ArtEvents artEvents;
    /// From -1 to 1, as the sweet spot lies left or right.
    Event<float> ReelInputFeedbackUpdated;

    /// Before ConfigureDifficulty.
    void setCastData(Ref<CastResult> castResult) { currentFishData = std::move(castResult); }
    /// `sweetSpotConfig` may be empty.
    void ConfigureDifficulty(const ReelInputConfiguration& config, const Ref<SweetSpotConfig>& sweetSpotConfig);
    void Initialize();
    /// Starts the fight.
    void StartInitialTensionTween();
    /// The reel button has gone down or come up.
    void TweenReelTensionValue(bool increase);
    /// Empties the combo meter.
    void Reset();
    void SetPointsCounterText() const;

    float tension() const { return reelTension; }
    float sweetSpotStart() const { return leftBracketPosition; }
    float sweetSpotEnd() const { return rightBracketPosition; }

    void onCreate() override;
    void onEnable() override { Initialize(); }
    void onUpdate() override;
    void onDisable() override { KillEmAll(); }

private:
    DESCRIBED;

    struct SweetSpotValues {
        bool widthVarianceOn = false, positionMovementOn = false;
        float moveChance = 0, widthChangeChance = 0;
        float maxWidth = 0, minWidth = 0;
        float currentWidth = 0, currentPos = 0;
        float timeToTarget = 0;
        double timeToCheck = 0;
    };

    static constexpr float centre = 0.5f;
    static constexpr float bonusFillTime = 1.8f;

    void KillEmAll() { killTweens(this); }

    // The cursor and the sweet spot
    void resetMotion();
    void moveCursor(float seconds);
    void startPush();
    void startDecay();
    void varyPushRate();
    void varyDecay();
    void TweenToRandomMinValue();
    bool needsAssist() const;
    void startMovingSweetSpot(const SweetSpotConfig& config);
    void updateSweetSpot(float seconds);
    void placeBracket(float position, float width);

    // What follows from them
    void reportBracket() const;
    void reportPointLimits();
    void updateZone(float seconds);
    void updateExtremeTension();
    void updateRodTilt();
    void colorImages() const;
    void refreshCombo();
    float comboValue() const;
    float bonusSeconds() const { return speedBoostActive ? bonusFillTime / 2 : bonusFillTime; }

    /// Factors on the push, by the zone that the cursor is in.
    float tweenDurationBelowScale = 1, tweenDurationBetweenScale = 1, tweenDurationAboveScale = 1;
    float minVariationScale = 0.75f, maxVariationScale = 1.25f;
    float variationPeriodSecs = 2;
    /// Meter lengths a second, just after a release. It then slackens along `decayCurve`.
    float decayRate = 0.25f;
    Ease decayCurve = Ease::OutCubic;
    float minDecayVariationScale = 0.25f, maxDecayVariationScale = 1.25f;
    float decayVariationPeriodSecs = 2;
    /// From then on a held button gives one push only.
    float noAutoRestartTime = 5.5f;
    float multiplierTextIncrementDelay = 0.15f, comboIncrementDelay = 0.08f;
    ImagesAndColors imagesAndColors;
    std::vector<Ease> easeCurves = standardEases();
    static std::vector<Ease> standardEases();

    // Replaced for every fight.
    Ease tweenCurve = Ease::InOutSine;
    float minTweenDuration = 1, maxTweenDuration = 1;
    float leftBracketPosition = 0.35f, rightBracketPosition = 0.65f;
    float comboMeterFillSeconds = 3;
    float extremeTensionThreshold = 0;
    Ref<CastResult> currentFishData;
    bool speedBoostActive = false;
    bool ftueComplete = true;

    float reelBonusMax = 0, minComplete = 0;
    int maximumBonus = 0;

    float reelTension = centre;
    bool reeling = false;
    bool firstTap = false;
    bool autoTweenRestart = true;
    float timeFighting = 0;
    float randDuration = 1;
    float currIncrease = 0, currDecay = 0;
    float currMeterRateVariation = 1, currDecayVariation = 1;
    float lastVariationUpdateTime = 0, lastDecayVariationUpdateTime = 0;
    float decayVariationPeriodCurrent = 0;
    bool decayVariationToggle = false;
    Tween increaseTween, decayTween, decayVariationTween;

    /// The sweet spot moves for this player.
    bool enabledNewReel = false;
    SweetSpotValues sweetSpot;
    float elapsedTime = 0;
    Tween moveSweetSpot, changeSweetSpotWidth;

    TensionLevels currentLineTension = TensionLevels::none;
    bool isExtremeTension = false;
    float currentComboTime = 0;
    /// Since the texts were refreshed.
    float currentMultiplierTime = 0;
    bool postedMaxPoints = false;
    float _reelInputSmoothed = 0;
    /// While it runs, the combo is not refreshed outside the sweet spot.
    Tween comboWaitTween;
    Tween _extremeAnimation;
    Needs<FTUEManager> ftueManager;
    Needs<FishServiceApi> fishService;
    Needs<FishingGameManager> fishingGameManager;
};

} // namespace tidelark
