// Beside a virtual camera, each of these keeps that camera's look-at target on the fish during its own game state.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class GameState;

/// Follows from the start of its state until the next ready state.
class FishFollowCamera : public Component {
public:
    Handle<Node> FishTransform;

    void onStart() override;
    void onUpdate() override;

protected:
    virtual bool startsFollowing(const Handle<GameState>& state) const = 0;

private:
    void handleStateChanged(const Handle<GameState>& fromState, const Handle<GameState>& toState);
    Routine skipFrame();

    bool updateFromFish = false;
};

class BitingCamera : public FishFollowCamera {
    bool startsFollowing(const Handle<GameState>& state) const override;
};

class ReelingCamera : public FishFollowCamera {
    bool startsFollowing(const Handle<GameState>& state) const override;
};

class FishGaveUpCamera : public Component {
public:
    Handle<Node> fishTransform;

    void onStart() override;
    void onUpdate() override;

private:
    bool _updateLookAt = false;
    Handle<Node> _lookTarget;
};

} // namespace tidelark
