// The forces on the meter's cursor, and the wandering of its sweet spot.
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/runtime/frame_time.h"
#include "screens/fishing/reel/reel_hud_interface.h"
#include "services/player/gamedata/equipment_configs.h"

namespace tidelark {
namespace {

constexpr float decaySeconds = 2;
/// What is left of the decay at its end.
constexpr float leastDecayLeft = 0.1f, mostDecayLeft = 0.25f;
// Seconds either way: a period of 2 s becomes 1.75 to 2.25 s.
constexpr float decayPeriodJitter = 0.25f;

// Near a break the odds are tilted for the player.
constexpr float helpfulFactor = 1.25f, mildFactor = 0.75f;

// The assist sets in a little before the extreme zone: with a threshold of 0.1, below 0.11.
constexpr float assistMargin = 1.1f;
// The push, in meter lengths a second, that the assist builds up to.
constexpr float assistRate = 0.5f;
constexpr float shortestAssist = 0.25f, longestAssist = 0.5f;

} // namespace

void ReelHUDInterface::resetMotion() {
    reelTension = centre;
    firstTap = false;
    autoTweenRestart = true;
    timeFighting = 0;
    currMeterRateVariation = currDecayVariation = 1;
    lastVariationUpdateTime = lastDecayVariationUpdateTime = Time::time();
    decayVariationPeriodCurrent = decayVariationPeriodSecs;
    // Drawn once here, so every push lasts equally long until the next reset.
    randDuration = randomRange(minTweenDuration, maxTweenDuration);
    currDecay = decayRate;
    startDecay();
}

// Ignored while disabled, because onDisable has killed the tweens and a new one would run on a
// stopped meter. The first press also lets the rates start to vary.
void ReelHUDInterface::TweenReelTensionValue(bool increase) {
    if (!enabled()) return;
    firstTap = firstTap || increase;
    increase ? startPush() : startDecay();
    reportBracket();
}

// The push starts at 1 meter length a second and eases to 0. While restarts are allowed, its end
// starts the next one, so a held button pushes in waves. The decay is left running and pulls
// against it.
void ReelHUDInterface::startPush() {
    increaseTween.kill();
    increaseTween = tweenValue(this, 1.0f, 0, randDuration, [this](float rate) { currIncrease = rate; })
                        .ease(tweenCurve)
                        .onComplete(this, [this] { autoTweenRestart ? startPush() : startDecay(); });
}

// The push tween has to go before `currIncrease` is cleared, or it would go on writing to it. The
// pull starts again at its full rate: with 0.25 it eases to between 0.025 and 0.0625 within 2 s.
void ReelHUDInterface::startDecay() {
    increaseTween.kill();
    decayTween.kill();
    currIncrease = 0;
    const float lastRate = decayRate * randomRange(leastDecayLeft, mostDecayLeft);
    decayTween =
        tweenValue(this, decayRate, lastRate, decaySeconds, [this](float rate) { currDecay = rate; }).ease(decayCurve);
}

void ReelHUDInterface::moveCursor(float seconds) {
    if (firstTap) {
        varyPushRate();
        varyDecay();
    }

    timeFighting += seconds;
    // This runs once in a fight. It also cuts the push in progress, so a button held at that
    // moment must be pressed again to have any effect.
    if (autoTweenRestart && timeFighting > noAutoRestartTime) {
        autoTweenRestart = false;
        increaseTween.kill();
        currIncrease = 0;
    }

    // A cursor exactly on the right edge takes the factor for above, although updateZone still
    // counts it as within.
    const float tensionAdjustForZone = reelTension < leftBracketPosition    ? tweenDurationBelowScale
                                       : reelTension < rightBracketPosition ? tweenDurationBetweenScale
                                                                            : tweenDurationAboveScale;
    const float push = currIncrease * tensionAdjustForZone;
    // The two variations count only for players without the moving sweet spot. A push of 1 against
    // a decay of 0.25, all factors being 1, makes 0.75 lengths a second, or 0.015 in a frame of
    // 0.02 s.
    const float rate =
        enabledNewReel ? push - currDecay : push * currMeterRateVariation - currDecay * currDecayVariation;
    reelTension = clamp01(reelTension + seconds * rate);
    if (!ftueComplete && needsAssist()) TweenToRandomMinValue();
}

// Near the slack end the stronger push applies at once. Each such frame also renews the time
// stamp, so the help lasts a full period after the cursor has left that end.
void ReelHUDInterface::varyPushRate() {
    const bool slack = reelTension < extremeTensionThreshold;
    if (!slack && Time::time() - lastVariationUpdateTime < variationPeriodSecs) return;
    currMeterRateVariation = slack ? helpfulFactor : randomRange(minVariationScale, maxVariationScale);
    lastVariationUpdateTime = Time::time();
}

void ReelHUDInterface::varyDecay() {
    const bool slack = reelTension < extremeTensionThreshold;
    if (slack || (enabledNewReel && reelTension > sweetSpot.currentPos + sweetSpot.currentWidth / 2)) {
        currDecayVariation = slack ? mildFactor : helpfulFactor;
        lastDecayVariationUpdateTime = Time::time();
        return;
    }
    if (Time::time() - lastDecayVariationUpdateTime < decayVariationPeriodCurrent) return;

    lastDecayVariationUpdateTime = Time::time();
    // Strong and weak pulls take turns. ConfigureDifficulty clears the toggle, so the first change
    // of a fight is to the strong one.
    decayVariationToggle = !decayVariationToggle;
    const float target = decayVariationToggle ? maxDecayVariationScale : minDecayVariationScale;
    decayVariationTween.kill();
    // The change takes half the period, and the rest is held. With 2 s the pull eases for 1 s,
    // then holds until the newly drawn period, counted from the start of the easing, is over.
    decayVariationTween = tweenField(this, currDecayVariation, target, decayVariationPeriodCurrent / 2)
                              .ease(Ease::OutCubic)
                              .onComplete(this, [this] {
                                  decayVariationPeriodCurrent =
                                      decayVariationPeriodSecs + randomRange(-decayPeriodJitter, decayPeriodJitter);
                              });
}

bool ReelHUDInterface::needsAssist() const {
    return reelTension < assistMargin * extremeTensionThreshold;
}

// Keeps a player in the tutorial off the slack end.
void ReelHUDInterface::TweenToRandomMinValue() {
    // A push in progress is left alone. moveCursor asks again every frame while the cursor is low,
    // and without this test each call would start the assist from 0.
    if (increaseTween.isPlaying()) return;
    const float seconds = randomRange(shortestAssist, longestAssist);
    increaseTween = tweenValue(this, 0.0f, assistRate, seconds, [this](float rate) { currIncrease = rate; })
                        .ease(tweenCurve)
                        .onComplete(this, [this] {
                            // Clear of the slack end, the rate must be set to 0, or the tween's
                            // last value of 0.5 would go on pushing.
                            if (needsAssist()) TweenToRandomMinValue();
                            else currIncrease = 0;
                        });
}

// The configured chances are percentages: 40 becomes 0.4, to compare with a random value from 0 to
// 1. The sweet spot starts in the centre at its widest.
void ReelHUDInterface::startMovingSweetSpot(const SweetSpotConfig& config) {
    sweetSpot = {.widthVarianceOn = config.widthChanging,
                 .positionMovementOn = config.moving,
                 .moveChance = float(config.moveChanceDouble / 100),
                 .widthChangeChance = float(config.widthChangeChanceDouble / 100),
                 .maxWidth = float(config.maxWidth),
                 .minWidth = float(config.minWidth),
                 .timeToTarget = float(config.timeToTarget),
                 .timeToCheck = config.timeToCheck};
    placeBracket(centre, sweetSpot.maxWidth);
}

// Once every `timeToCheck` seconds, width and position each get their own draw, so either, both or
// neither may change.
void ReelHUDInterface::updateSweetSpot(float seconds) {
    elapsedTime += seconds;
    if (elapsedTime < sweetSpot.timeToCheck) return;
    elapsedTime = 0;

    if (sweetSpot.widthVarianceOn && randomValue() <= sweetSpot.widthChangeChance) {
        const float targetWidth = randomRange(sweetSpot.minWidth, sweetSpot.maxWidth);
        changeSweetSpotWidth.kill();
        // Each tween passes on the other's current value, so width and position can change at the
        // same time without undoing one another.
        changeSweetSpotWidth = tweenValue(this, sweetSpot.currentWidth, targetWidth, sweetSpot.timeToTarget,
                                          [this](float width) { placeBracket(sweetSpot.currentPos, width); });
    }
    if (sweetSpot.positionMovementOn && randomValue() <= sweetSpot.moveChance) {
        // Keeps the target on the meter for the present width: with 0.3, between 0.15 and 0.85.
        const float targetPos = randomRange(sweetSpot.currentWidth / 2, 1 - sweetSpot.currentWidth / 2);
        moveSweetSpot.kill();
        moveSweetSpot = tweenValue(this, sweetSpot.currentPos, targetPos, sweetSpot.timeToTarget,
                                   [this](float position) { placeBracket(position, sweetSpot.currentWidth); });
    }
}

// Keeps the edges in step with position and width: 0.5 and 0.3 give 0.35 to 0.65. It raises no
// event; onUpdate reports the bracket.
void ReelHUDInterface::placeBracket(float position, float width) {
    sweetSpot.currentPos = position;
    sweetSpot.currentWidth = width;
    leftBracketPosition = position - width / 2;
    rightBracketPosition = position + width / 2;
}

} // namespace tidelark
