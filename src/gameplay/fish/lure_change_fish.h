// Shows the fish of the highlighted lure under water, or the aquarium for a location's generic lure.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <optional>

namespace tidelark {

class Animator;
class AquariumController;
class Camera;
class Tween;
struct Fish;
struct FishData;

class LureChangeFish : public Component {
public:
    /// The old fish swims out and the new one in, rather than being placed in front of the camera.
    bool animateFishOnChange = false;
    /// As a share of the screen's height.
    float screenPosition = 0.75f;
    /// The fish's yaw from the camera's, in degrees.
    float fishRotation = 140;
    Handle<Node> fishContainer;

    void onCreate() override;
    void onStart() override;

private:
    void OnLureChanged(const Ref<Fish>& fish);
    void OnLeaveUnderWater();
    Task<> SwapFish();
    void ClearFishContainer() const;
    void placeInFrontOfCamera() const;
    void applyMaterials(const Fish& fish) const;

    Task<> swimInAndOut(Ref<Fish> fish, bool hadFish);
    Task<> swimAlong(Tween tween, CancellationToken token);
    void moveOffScreen() const;
    void setSwimming(bool swimming) const;

    Handle<AquariumController> _aquarium;
    Handle<Camera> _mainCamera, _referenceCamera;
    bool _underwater = false;

    Ref<FishData> _fishData;
    bool _isGeneric = false;
    Handle<Animator> _fishAnimator;
    Handle<Node> _fishCameraLookAt;

    Vector3 fishStartingPosition{0};
    float _currentFishSize = 0;
    /// Set while fish swim out or in.
    std::optional<CancellationSource> _cts;
};

} // namespace tidelark
