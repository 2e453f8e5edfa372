// Takes a counter to a new value: at once, by counting, or with coins that fly in and count it up as they land.
// It formats nothing; `events.onValueChanged` carries every value that is to be shown.
#pragma once

#include "ui_toolkit/controls/currency/currency_clone.h"

namespace tidelark {

struct CurrencyUpdateManagerEvents {
    Event<> onSpawnSequenceBegin, onFirstCloneHit, onCloneHit, onFinalCloneHit;
    Event<float> onValueChanged;
};

class CurrencyUpdateManager : public Component {
public:
    static constexpr int CLONE_LIMIT = 50;

    /// On an inactive node, with its `onCloneMoveComplete` wired to OnCloneMoveComplete.
    Handle<CurrencyClone> currencyCloneTemplate;
    float maxStartDelay = 0.5f;
    float minDuration = 0.75f, maxDuration = 2;
    CurrencyUpdateManagerEvents events;

    /// The value shown now, and the one being counted to.
    float currentValue = 0;
    float tweenToValue = 0;
    int remainingClones = 0;
    Vector2 originPos{};

    /// With clones it ends when the last has landed, or as Cancelled when another update comes first.
    Task<> UpdateCurrencyValue(float newValue, bool tweenToNewValue, bool spawnClones);
    /// Where the next clones start.
    void setOriginRect(const Handle<RectTransform>& origin);
    void OnCloneMoveComplete();
    void UpdateLabelValue(float newValue);
    void KillEmAll() { labelValueTween.kill(); }
    void Cleanup() { KillEmAll(); }

    void TestUpdateCurrencyValueNoSpawn() { UpdateCurrencyValue(tweenToValue, true, false).done(); }
    void TestUpdateCurrencyValue() { TestTweenIncreaseValueWithClonesBy(0); }
    void TestTweenIncreaseValueWithClonesBy(int value) {
        UpdateCurrencyValue(tweenToValue + float(value), true, true).done();
    }
    void TestTweenToValueWithClones(int value) { UpdateCurrencyValue(float(value), true, true).done(); }
    void TestTweenIncreaseValueWithoutClonesBy(int value) {
        UpdateCurrencyValue(currentValue + float(value), true, false).done();
    }

    void onEnable() override { events.onValueChanged(currentValue); }
    void onDisable() override { KillEmAll(); }

private:
    void activateClones(int count);
    void TweenToNewLabelValue();
    void count(float from, float to, float seconds);

    std::optional<Promise<>> tweenCompletionSource;
    Tween labelValueTween;
    bool clonesAlreadyActive = false;
};

} // namespace tidelark
