// Sends copies of a rectangle from an origin to a destination, one after another: stars into a counter, say.
#pragma once

#include "engine/math/curve.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace tidelark {

class UISpawnedObjectDestination : public Component {
public:
    Event<> hitEvents;

    void TargetHit() { hitEvents(); }
};

class UISpawnedObjectOrigin : public Component {
public:
    int Clones = 1;
    /// Copied under its own parent. Neither it nor the destination may stretch with its parent.
    Handle<RectTransform> cloneTemplate;
    Handle<UISpawnedObjectDestination> cloneDestination;
    /// Destroyed when the origin is disabled.
    Handle<Node> cloneContainer;
    float spawnInterval = 0.1f;
    float motionDuration = 0.5f;
    float spawnCompleteDelay = 1;
    bool tweenSize = true;
    /// Needs a CanvasGroup on the template.
    bool tweenAlpha = true;
    bool wiggle = true;
    float wiggleStrength = 30;
    int wigglesPerSecond = 8;
    /// In hundreds of units.
    float startPositionSpread = 50;
    float endPositionSpread = 0;
    float randomizeStartRotation = 0;
    Curve motionCurve = Curve::easeInOut(0, 0, 1, 1);
    Curve alphaCurve = Curve::easeInOut(0, 0, 1, 1);
    Event<> spawnStartEvents;
    Event<> spawnEvents;
    Event<> deathEvents;
    Event<> spawnCompleteEvents;

    /// `postSpawnAction` gets each copy as it leaves.
    void OnSpawnClones(const Action<Handle<RectTransform>>& postSpawnAction = {});
    void setDestination(Handle<UISpawnedObjectDestination> destination) { cloneDestination = std::move(destination); }
    /// From the first departure to the last arrival.
    float DurationOfAnim() const { return motionDuration + spawnInterval * float(Clones - 1); }
    template <class T>
    Handle<T> GetTemplateScript() const {
        return cloneTemplate->getComponent<T>();
    }

    void onDisable() override;

private:
    Handle<RectTransform> spawnClone();
    void fly(const Handle<RectTransform>& clone);
    void land(const Handle<RectTransform>& clone);
    void completeLater();

    std::vector<Tween> tweens;
    /// Waiting or in flight.
    int activeClones = 0;
};

} // namespace tidelark
