// Fills the underwater view with the location's fish. They cross the screen in lanes, and each that has left it is
// replaced by another species.
#pragma once

#include "engine/scene/component.h"
#include "gameplay/aquarium/aquarium_pool.h"

namespace tidelark {

class Camera;

class AquariumController : public Component {
public:
    using FishLoadParams = AquariumPool::FishLoadParams;

    /// From the camera.
    float dist2FishSmall = 0.38f, dist2FishMedium = 1.45f, dist2FishLarge = 1.5f, dist2FishJumbo = 2.5f;
    /// For each unit of that distance, so that all sizes cross the screen at a similar pace.
    float speedSmall = 0.55f, speedMedium = 0.27f, speedLarge = 0.2f, speedJumbo = 0.15f;
    int numberOfFish = 5;
    /// The band of the lanes, in shares of the screen's height.
    float upperPathScreenPosY = 0.75f, lowerPathScreenPosY = 0.45f;
    bool randomizeSpeed = true;
    float maxRandomSpeedScale = 0.5f;
    /// Species this tall are left out.
    float maxFishHeight = 3;
    /// The seconds for which a lane stays empty.
    float fishSpawnDelay = 2;

    /// Waits until the camera has settled under water, then switches the aquarium on. A shutdown ends the wait.
    Task<> Setup(Handle<Camera> cam, Handle<Node> container);
    void Shutdown();

    void onUpdate() override;

private:
    /// A lane. While it has no fish, it waits for `spawnTime`.
    struct FishSwimParams {
        Handle<Node> fish;
        Vector3 fishBounds{0};
        float fishSpeed = 0;
        float spawnTime = 0;
    };

    void InitFishList(const std::string& locationId);
    void SpawnInitialFish();
    void SpawnAnyDelayed();
    FishSwimParams NewFish(int slot);
    Handle<Node> LoadAFish(const FishLoadParams& params, Vector3 position, Vector3 direction) const;
    void ReplaceFish(FishSwimParams& lane) const;
    bool isOffScreen(const FishSwimParams& lane) const;
    float distanceFor(FishSizeSO::Size size) const;
    float GetFishSpeed(float distance, FishSizeSO::Size size) const;

    Handle<Camera> aquariumCamera;
    Handle<Node> fishContainer;
    AquariumPool _pool;
    std::vector<FishSwimParams> theFishes;
    /// Counts shutdowns, so that a set-up which has waited can tell that it is no longer wanted.
    int _generation = 0;
};

} // namespace tidelark
