// On the ready camera: lets the player look up and down with a vertical swipe.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class GameState;
class SwipeInputManager;

class VerticalCameraMovement : public Component {
public:
    /// Degrees from level.
    float maxVerticalAngle = 12.5f;
    /// Degrees a second for each pixel of a swipe's step.
    float verticalAngleSpeed = 1;
    float verticalAngleDamping = 10;

    void onCreate() override;
    void onLateUpdate() override;

private:
    void handleStateChanged(const Handle<GameState>& fromState, const Handle<GameState>& toState);
    void startSwipeInput();
    void stopSwipeInput();

    Handle<SwipeInputManager> _swipeManager;
    float _swipeInput = 0;
    /// The smoothed speed, in degrees a second.
    float _lastRot = 0;
};

} // namespace tidelark
