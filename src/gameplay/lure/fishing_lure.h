// The lure, and the show it makes of a catch: it plays the lift and the hang that suit the fish's size, keeps the
// fish's own animation in step, and lets it flail now and then or when it is touched.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace tidelark {

class Animator;
class AnimatorController;
class Camera;
class GameState;
class ICaughtState;
struct CastResult;
struct FishData;

class FishingLure : public Component {
public:
    enum class LureState { Idle, OutOfWater, CaughtIdle };

    /// Carries the animator.
    Handle<Node> lureContainer;
    /// What can be seen of the lure.
    Handle<Node> fishLureObject;
    Ref<AnimatorController> smallFishController, mediumFishController, largeFishController, jumboFishController;
    float minIdleFlailTimeWait = 10, maxIdleFlailTimeWait = 30;
    bool rotateFish = true;
    /// In degrees a second.
    float rotationSpeed = 20;

    /// During a catch, the new fish goes straight to hanging idle.
    void SetFishAnimator(const Handle<Animator>& animator);

    void onStart() override;
    void onUpdate() override;

private:
    void OnCastResult(const Ref<CastResult>& castResult);
    void handleStateChanged(const Handle<GameState>& fromState, const Handle<GameState>& toState);
    void prepareAnimator();
    Ref<AnimatorController> controllerForFish() const;
    void OnSyncFishAnim(const std::string& slaveTriggerName, const std::string& slaveParameterSelect,
                        int animIndex) const;

    void beginHanging();
    void updateFlailing();
    bool CheckCaughtFishTouched(Vector2 screenPosition) const;

    LureState _currState = LureState::Idle;
    bool _idleStarted = false, _flailStarted = false;
    float _flailTimer = 0;
    Handle<ICaughtState> _caughtState;
    Handle<Animator> _animator, _fishAnimator;
    Ref<FishData> _fishData;
    Handle<Camera> _camera;
};

} // namespace tidelark
