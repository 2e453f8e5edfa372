// Moves the fisherman, the rod, the lure and the line through a cast, from the ready pose to the catch. It decides
// nothing: it follows the game states, the manager's notices and the rod's animation. Others ask it where things are.
#pragma once

#include "engine/async/routine.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "gameplay/data/client_assets.h"
#include "gameplay/fish/fish_behaviour.h"
#include "gameplay/gameplay_info_provider.h"

#include <optional>

namespace tidelark {

class CameraRig;
class FishingLine;
class GameState;
class RodController;
class VirtualCamera;

class FishingGameplayController : public Component, public IGameplayInfoProvider {
public:
    enum class RodState { Idle, Casting, Cast, LureInMouth, Reeling, LiftingFish };

    /// Carries the rod and the cameras, among them "Ready".
    Handle<Node> fisherman;
    Handle<Node> rodTransform;
    Handle<Node> lureTransform;
    Handle<FishBehaviour> fish;
    Handle<FishingLine> fishingLine;
    Handle<RodController> rodController;

    /// From the fish's health to its place between where it leaves the water (0) and the cast target (1).
    Curve reelingDistanceCurve;
    float castDistance = 12;
    /// The length of line on which the lure dangles.
    float lureCastYOffset = 0.75f;
    /// The line's length as a share of the distance it spans: the less, the tauter.
    float lineTensionModifierCast = 0.8f, lineTensionModifierOnHook = 0.5f, lineTensionModifierCatch = 1;
    /// At full tension and at none.
    float minReelAnimationSpeed = 0.5f, maxReelAnimationSpeed = 8;
    float castMoveForwardDist = 1.5f;

    Event<> OnReady, OnCasting, OnCastHit, OnBiting, OnReeling, OnFishGaveUp, OnFishOutOfWater;
    Event<> OnFishCaughtSmall, OnFishCaughtMedium, OnFishCaughtLarge, OnFishCaughtJumbo;
    /// Another fish of the same size class is shown.
    Event<> OnReframeFishCamera;

    // The scene binds these two to the moments of the rod's animation.
    void CastLure();
    void Hooked();

    void SetFishOnHook(const Handle<Node>& fishTransform, bool onHook) const;
    void RodExitStageLeft() { slideRodOut(); }
    void RodEnterStageLeft() { slideRodIn(); }

    Vector3 GetRodTipPosition() const override;
    float GetLineLength() const override;
    Vector3 GetLurePosition() const override;
    Vector3 GetLureHookPosition() const override;
    Vector3 GetEndLinePosition() const override;
    Vector3 GetFishermanPosition() const override;
    Vector3 GetFishermanForward() const override;
    Handle<Node> GetGameplayCamera() const override { return _camera; }
    Vector3 GetFishOutOfWaterPosition() const override { return _leaveWaterPosition; }
    void SyncLureAndFishAnimation() override;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    DESCRIBED;
    static constexpr float MOVE_UP_SPEED_M_PER_S = 1;
    static constexpr float BITE_HAPTICS_WAIT_MIN = 0.1f, BITE_HAPTICS_WAIT_MAX = 1;
    static constexpr int H2H_RESULTS_FRAMES_TO_HIDE_ROD = 60;
    static constexpr const char* LURE_HOOK_JOINT_NAME = "fish_snap";
    static constexpr const char* LURE_LINE_JOINT_NAME = "C_ROOT_jnt";
    static constexpr const char* READY_CAMERA_NAME = "Ready";

    void subscribeToManager();
    void handleStateChanged(const Handle<GameState>& fromState, const Handle<GameState>& toState);
    void SetRodState(RodState state);

    // Between casts
    void enterReadyState(const Handle<GameState>& fromState);
    void OnSetupCamera(const Handle<Node>& cameraTransform);
    void ResetCameraAndRod(bool wasReleased);
    Vector3 GetCastTargetPosition() const;
    void SetCastTarget();
    void CastReady();
    Routine waitUntilReadyToCast();
    bool isReadyToCast() const;
    Routine slideRodOut();
    Routine slideRodIn();

    // The cast and the fight (fishing_gameplay_cast.cpp)
    void startCast();
    void failCast();
    void findLeaveWaterPosition();
    void handleLureLanded();
    void handleFishStateChanged(FishBehaviour::FishState state);
    void MoveFishermanUpToWaterLine();
    void dangleLure() const;
    void stretchLineTo(Vector3 end, float tensionModifier) const;
    void animateReeling() const;
    void vibrateForBite();

    // The catch (fishing_gameplay_catch.cpp)
    static bool isJumboOnLine();
    void startJumboWalk();
    void enterCaughtState(const Handle<GameState>& fromState, const Handle<GameState>& toState);
    void LiftFishOutOfWater();
    Routine placeLureForCatch(Vector3 rodTipPosition);
    void holdCatch() const;
    void raiseSizeEvent(FishSizeSO::Size size) const;
    void handleMultiCatchSwitch(const Ref<FishSizeSO>& priorSize, const Ref<FishSizeSO>& nextSize);
    void SetUpFishermanAndRod(FishSizeSO::Size size) const;

    Vector3 startingForward() const;

    Handle<Node> _camera;
    Handle<CameraRig> _theBrain;
    Handle<VirtualCamera> _readyCamera;
    /// Where the line is tied, and where a caught fish hangs.
    Handle<Node> _lureLineTransform, _lureHookTransform;

    RodState _rodState = RodState::Idle;
    Vector3 _startingPos{0};
    Quaternion _startingRotation{1, 0, 0, 0};
    std::vector<Handle<Node>> _castTargets;
    std::optional<Vector3> _targetCast;
    Vector3 _leaveWaterPosition{0};
    float _stepForwardDist = 0;
    bool _isJumbo = false;
    bool _holdLineEndPosition = false;
    float _fishBiteHapticTime = 0;
    Tween _castTween;
    Routine _readyToCastCR;
};

} // namespace tidelark
