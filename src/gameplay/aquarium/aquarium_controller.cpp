/*
 * Runs a set of lanes, each of which holds a fish or the time for its next one. Setup waits for
 * the camera, fills the pool of species, creates the lanes and enables the component. Each update
 * then moves the fish, empties lanes whose fish has left the view and fills those whose time has
 * come. Shutdown removes the fish and lanes, and by raising the generation number it also cancels
 * a Setup that is still waiting.
 */
#include "gameplay/aquarium/aquarium_controller.h"

#include "engine/animation/animator.h"
#include "engine/async/waits.h"
#include "engine/camera_rig/camera_rig.h"
#include "engine/describe/describe.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/runtime/frame_time.h"
#include "engine/templates/template.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/fish/fish_model_helper.h"
#include "gameplay/rendering/models/fish_rendering_controller.h"
#include "services/player/fishing/inventory.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"

namespace tidelark {

DESCRIBE(AquariumController, Component) {
    FIELDS(dist2FishSmall, dist2FishMedium, dist2FishLarge, dist2FishJumbo);
    FIELDS(speedSmall, speedMedium, speedLarge, speedJumbo, randomizeSpeed, maxRandomSpeedScale);
    FIELDS(numberOfFish, upperPathScreenPosY, lowerPathScreenPosY, maxFishHeight, fishSpawnDelay);
}

namespace {

constexpr float firstSpawnInterval = 0.2f;

// The four values must follow the order of the enum, whose number is the index; at throws if it
// lies outside them.
float bySize(FishSizeSO::Size size, std::array<float, 4> smallToJumbo) {
    return smallToJumbo.at(std::size_t(size));
}

} // namespace

Task<> AquariumController::Setup(Handle<Camera> cam, Handle<Node> container) {
    Shutdown();
    const auto rig = cam ? cam->getComponent<CameraRig>() : nullptr;
    if (!rig || !container) co_return;

    const int generation = _generation;
    // Checked again after each wait, because in the meantime the component, the rig or the
    // container may have gone, or another Setup or a Shutdown may have raised the generation.
    const auto isWanted = [&] { return alive() && generation == _generation && rig && container; };
    while (isWanted() && (cam->node()->position().y >= 0 || rig->isBlending())) co_await nextFrame();
    if (!isWanted()) co_return;

    aquariumCamera = cam;
    fishContainer = container;
    // The pool must be filled before the lanes are made, and the camera and container must be set
    // before the component is enabled, because creating a fish uses them all.
    InitFishList(loggedInUser()->inventory->selectedLocationId);
    SpawnInitialFish();
    fishContainer->show();
    enable();
}

void AquariumController::Shutdown() {
    ++_generation;
    // Used here to remove the fish; the spawn time it sets is dropped with the lanes.
    for (FishSwimParams& lane : theFishes) ReplaceFish(lane);
    theFishes.clear();
    aquariumCamera = {};
    fishContainer = {};
    disable();
}

void AquariumController::InitFishList(const std::string& locationId) {
    std::vector<FishLoadParams> species;
    for (const auto& [id, fish] : cachedGameData()->fish) {
        if (fish->locationId != locationId || fish->rarity == RarityType::generic) continue;
        const auto data = FishDataManager::instance()->GetFishFromAssetName(*fish);
        if (!data) continue;
        const Vector3 bounds = FishModelHelper::getFishBounds(data->fishTemplate->prototype).size();
        if (bounds.y < maxFishHeight) species.push_back({data, data->fishSize->size, bounds});
    }
    _pool = AquariumPool(std::move(species));
}

void AquariumController::SpawnInitialFish() {
    // With no lanes there is nothing to fill, so an empty pool is never asked for a fish.
    if (_pool.empty()) return;
    // The first fish arrive one after another: slot 0 is due at once, slot 4 after 0.8 seconds.
    for (int slot = 0; slot < numberOfFish; ++slot)
        theFishes.push_back({.spawnTime = Time::time() + float(slot) * firstSpawnInterval});
}

void AquariumController::onUpdate() {
    for (FishSwimParams& lane : theFishes) {
        if (!lane.fish) continue;
        lane.fish->translate({0, 0, lane.fishSpeed * Time::deltaTime()});
        if (isOffScreen(lane)) ReplaceFish(lane);
    }
    SpawnAnyDelayed();
}

bool AquariumController::isOffScreen(const FishSwimParams& lane) const {
    const Vector3 heading = lane.fish->forward();
    // The tail is taken as a full body length behind the origin, so that the fish is out of view
    // before it is removed. Only the edge ahead counts: a fish entering from the left starts with
    // its tail below 0 and must not be removed for that.
    const float tailX = aquariumCamera->worldToViewport(lane.fish->position() - heading * lane.fishBounds.z).x;
    return glm::dot(heading, aquariumCamera->node()->right()) > 0 ? tailX > 1 : tailX < 0;
}

void AquariumController::ReplaceFish(FishSwimParams& lane) const {
    if (lane.fish) {
        lane.fish->hide();
        lane.fish->destroy();
    }
    lane = {.spawnTime = Time::time() + fishSpawnDelay};
}

void AquariumController::SpawnAnyDelayed() {
    for (int slot = 0; slot < std::ssize(theFishes); ++slot)
        if (!theFishes[slot].fish && theFishes[slot].spawnTime <= Time::time()) theFishes[slot] = NewFish(slot);
}

AquariumController::FishSwimParams AquariumController::NewFish(int slot) {
    const FishLoadParams params = _pool.NextFishData(slot);
    const float distance = distanceFor(params.size);
    const bool fromLeft = randomValue() > 0.5f;
    // Five lanes between 0.45 and 0.75 lie 0.06 apart, from 0.45 for slot 0 to 0.69 for slot 4, so
    // the upper limit itself is not reached.
    const float height = lerp(lowerPathScreenPosY, upperPathScreenPosY, float(slot) / float(numberOfFish));
    const Vector3 edge = aquariumCamera->viewportToWorld({fromLeft ? 0 : 1, height, distance});
    const Vector3 direction = aquariumCamera->node()->right() * (fromLeft ? 1.0f : -1.0f);

    // A bill reaches ahead of the model's origin.
    const Handle<Node> fish = LoadAFish(params, edge - direction * (params.bounds.z / 4), direction);
    FishRenderingController::instance()->setFishUnderwaterMaterial(*params.data, fish);
    return {.fish = fish, .fishBounds = params.bounds, .fishSpeed = GetFishSpeed(distance, params.size)};
}

Handle<Node> AquariumController::LoadAFish(const FishLoadParams& params, Vector3 position, Vector3 direction) const {
    const Handle<Node> fish = FishModelHelper::spawn(*params.data, fishContainer);
    fish->setPosition(position);
    fish->setForward(direction);
    const auto animator = fish->getComponentInChildren<Animator>();
    animator->setBool(FishModelHelper::SWIMMING_PARAMETER, true);
    // From a random moment, so that they do not beat their tails in step.
    animator->play("Base Layer.Swim", 0, randomValue());
    return fish;
}

float AquariumController::distanceFor(FishSizeSO::Size size) const {
    return bySize(size, {dist2FishSmall, dist2FishMedium, dist2FishLarge, dist2FishJumbo});
}

float AquariumController::GetFishSpeed(float distance, FishSizeSO::Size size) const {
    const float factor = randomizeSpeed ? randomRange(1 - maxRandomSpeedScale, 1 + maxRandomSpeedScale) : 1;
    // A small fish at a distance of 0.38 swims at 0.55 * 0.38, about 0.21, times a factor that
    // lies between 0.5 and 1.5 with the default scale.
    return bySize(size, {speedSmall, speedMedium, speedLarge, speedJumbo}) * distance * factor;
}

} // namespace tidelark
