// Turns the fisherman: by swipe between casts, within the spread of the location's cast targets, and after the fish
// while it is reeled in.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace tidelark {

class GameState;
class IGameplayInfoProvider;
class SwipeInputManager;

class FishermanDirection : public Component {
public:
    enum class FishermanRotationState { NoRotation, ControlledBySwipe, FollowingFish };

    /// Both smooth a turn over about that many frames.
    float damping = 0, reelingDamping = 10;
    /// Degrees a second for each pixel of the last movement.
    float rotationSpeed = 1;
    float rotationDir = 1;

    void onStart() override;
    void onLateUpdate() override;

private:
    /// How far a swipe can pull beyond a limit, and the degrees a second at which it springs back.
    static constexpr float EDGE_SWIPE_DEGS = 10;
    static constexpr float EDGE_SNAP_TIME = 0.25f;

    void handleStateChanged(const Handle<GameState>& fromState, const Handle<GameState>& toState);
    void computeLimits(const Handle<Node>& cameraTransform);
    void startSwipeInput();
    void freezeAim();
    void stopSwipeInput();

    void doRotation(float input);
    float adjustForEdgeSnap(float speed, float beyond);
    void followFishWhileReeling();

    FishermanRotationState _rotationState = FishermanRotationState::NoRotation;
    Handle<IGameplayInfoProvider> _gamePlayInfo;
    std::vector<Handle<Node>> _castTargets;
    float _angleMin = 0, _angleMax = 0;

    Handle<SwipeInputManager> _swipeManager;
    Vector2 _swipeInput{0};
    bool _swipeDone = false;
    /// In degrees a second.
    float _lastRot = 0, _lastReelRot = 0;
    float _edgeReturnTimeLeft = -1;
};

} // namespace tidelark
