/*
 * Turns a new value into a batch of clones whose landings drive the label, or into a direct count
 * or jump. Landings come back through OnCloneMoveComplete, which lowers remainingClones and
 * restarts the count until the last one sets the exact target and resolves the promise. Counts and
 * jumps both write through UpdateLabelValue, so an interrupted count goes on from the number on
 * display.
 */
#include "ui_toolkit/controls/currency/currency_update_manager.h"

#include "engine/describe/describe.h"
#include "engine/templates/instantiate.h"

#include <algorithm>

namespace tidelark {

DESCRIBE(CurrencyUpdateManagerEvents) {
    FIELDS(onSpawnSequenceBegin, onFirstCloneHit, onCloneHit, onFinalCloneHit, onValueChanged);
}

DESCRIBE(CurrencyUpdateManager, Component) {
    FIELDS(currencyCloneTemplate, maxStartDelay, minDuration, maxDuration, events, currentValue, tweenToValue);
    METHODS(setOriginRect, OnCloneMoveComplete, UpdateLabelValue, KillEmAll, Cleanup);
    METHODS(TestUpdateCurrencyValueNoSpawn, TestUpdateCurrencyValue, TestTweenIncreaseValueWithClonesBy);
    METHODS(TestTweenToValueWithClones, TestTweenIncreaseValueWithoutClonesBy);
}

Task<> CurrencyUpdateManager::UpdateCurrencyValue(float newValue, bool tweenToNewValue, bool spawnClones) {
    if (const auto earlier = tweenCompletionSource) earlier->tryCancel();
    tweenToValue = roundToEven(newValue);

    // The limit is tested before rounding, so a huge gain does not reach the conversion to int.
    // From 100 to 103 flies 3 clones, from 100 to 500 flies 50, and a fall flies none.
    const int gain = tweenToValue - currentValue > CLONE_LIMIT ? CLONE_LIMIT : roundToInt(newValue - currentValue);
    if (spawnClones && currencyCloneTemplate && gain > 0) {
        const Promise<> landed = tweenCompletionSource.emplace();
        activateClones(std::min(gain, CLONE_LIMIT));
        return landed;
    }

    KillEmAll();
    if (tweenToNewValue) TweenToNewLabelValue();
    else UpdateLabelValue(newValue);
    // Resolved at once, even while a count started above is still running.
    return Task<>::resolved();
}

void CurrencyUpdateManager::setOriginRect(const Handle<RectTransform>& origin) {
    if (currencyCloneTemplate) currencyCloneTemplate->originRect = origin;
}

void CurrencyUpdateManager::UpdateLabelValue(float newValue) {
    currentValue = newValue;
    events.onValueChanged(newValue);
}

void CurrencyUpdateManager::activateClones(int count) {
    currencyCloneTemplate->UpdateDurationSettings(maxStartDelay, minDuration, maxDuration);
    // The copies must arrive disabled, or showing their nodes would start the flights before the
    // first clone has its own timing.
    currencyCloneTemplate->disable();

    std::vector<Handle<CurrencyClone>> cloneList;
    for (int i = 0; i < count; ++i) cloneList.emplace_back(instantiate(currencyCloneTemplate, node()))->node()->show();
    // Added, not assigned, since clones of an earlier update may still be flying.
    remainingClones += count;
    events.onSpawnSequenceBegin();

    const float meanDuration = (minDuration + maxDuration) / 2;
    cloneList.front()->UpdateDurationSettings(0, meanDuration, meanDuration);
    for (const auto& clone : cloneList) clone->enable();
}

// With 3 clones from 100 to 103, the first landing shows 101 and raises onFirstCloneHit and
// onCloneHit, the second raises onCloneHit, and the third raises onFinalCloneHit and then shows
// 103.
void CurrencyUpdateManager::OnCloneMoveComplete() {
    --remainingClones;
    if (!clonesAlreadyActive) {
        if (currentValue < tweenToValue) UpdateLabelValue(std::min(currentValue + 1, tweenToValue));
        events.onFirstCloneHit();
        TweenToNewLabelValue();
        clonesAlreadyActive = true;
    }
    if (remainingClones > 0) {
        events.onCloneHit();
        return TweenToNewLabelValue();
    }
    if (remainingClones < 0 && !(tweenCompletionSource && tweenCompletionSource->isCancelled())) return;

    events.onFinalCloneHit();
    KillEmAll();
    UpdateLabelValue(tweenToValue);
    clonesAlreadyActive = false;
    // The member is emptied before resolving, so that an update begun by a waiter keeps its own
    // promise.
    if (const auto landed = std::exchange(tweenCompletionSource, std::nullopt)) landed->tryResolve();
}

void CurrencyUpdateManager::TweenToNewLabelValue() {
    KillEmAll();
    if (remainingClones == 0) return count(currentValue, tweenToValue, maxDuration);
    // The count was stopped above, so with one or two clones left the number stands still until
    // the last lands. With more, the final unit is left to the last clone: at 101 of 150 the count
    // runs from 102 to 149.
    if (remainingClones < 3) return;
    // A value set at once while coins still fly is already their target: their landings count no further than it.
    if (currentValue + 2 <= tweenToValue)
        count(currentValue + 1, tweenToValue - 1, maxStartDelay + maxDuration - minDuration);
}

void CurrencyUpdateManager::count(float from, float to, float seconds) {
    labelValueTween = tweenValue(this, from, to, seconds, &CurrencyUpdateManager::UpdateLabelValue);
}

} // namespace tidelark
