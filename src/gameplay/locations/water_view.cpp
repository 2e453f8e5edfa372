// How the fishing game manager switches between the view above the water and the view below it.
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/gameplay_info_provider.h"

namespace tidelark {
namespace {

// With a unit forward vector the distance is in world units: a camera at (0, -2, 0) facing (0, 0,
// 1) puts the probe at (0, -2, 1.5).
constexpr float fishProbeDistance = 1.5f;
const Vector3 _reflectionProbeBoxSize{10, 2, 10};

void setAllActive(const std::vector<Handle<Node>>& nodes, bool active) {
    for (const auto& node : nodes)
        if (node) node->setActive(active);
}

bool isNamedForFish(const Node& node) {
    const auto lowerCase = [](unsigned char letter) { return char(std::tolower(letter)); };
    // Only the node's name is lowered, so the word searched for must itself be lower case;
    // "BigFish_Probe" matches.
    return !std::ranges::search(node.name, std::string_view("fish"), {}, lowerCase).empty();
}

} // namespace

void FishingGameManager::setAboveWaterEnvironmentScene() {
    // Both tests come before the state is written: a call made while there is no scene changes
    // nothing, and a later one can still switch.
    if (!_environmentScene || _currentActiveState == EnvironmentState::ABOVEWATER) return;
    _currentActiveState = EnvironmentState::ABOVEWATER;
    if (Scenes::active()->name != "GameScene") Scenes::setActive(_environmentScene);
    showLayers(aboveWaterLayers, belowWaterLayers);
    SetLighting();
}

void FishingGameManager::setUnderwaterEnvironmentScene() {
    if (!_locationUnderwaterScene || _currentActiveState == EnvironmentState::UNDERWATER) return;
    _currentActiveState = EnvironmentState::UNDERWATER;
    Scenes::setActive(_locationUnderwaterScene);
    showLayers(belowWaterLayers, aboveWaterLayers);
    SetLighting();
}

void FishingGameManager::showLayers(LayerMask shown, LayerMask hidden) const {
    const auto camera = fishingGameplayInfo->GetGameplayCamera()->getComponent<Camera>();
    // Hidden layers are cleared last, so they win over shown ones, and layers in neither mask keep
    // their bit: 0011 with 0110 shown and 0010 hidden gives 0101.
    camera->cullingMask = {(camera->cullingMask | shown).bits & ~hidden.bits};
}

void FishingGameManager::SetLighting(bool forceBelowWater) const {
    // Forcing lights the water without touching `_currentActiveState`, so the next switch still
    // compares against the real view.
    const bool above = !forceBelowWater && _currentActiveState == EnvironmentState::ABOVEWATER;
    // Off before on: the two sets may light the same channels.
    setAllActive(above ? belowWaterLights : aboveWaterLights, false);
    setAllActive(above ? aboveWaterLights : belowWaterLights, true);
    if (!above) placeFishReflectionProbe();
}

void FishingGameManager::placeFishReflectionProbe() const {
    for (const auto& node : belowWaterLights) {
        // The first node that exists, has a fitting name and carries a probe is used, and the rest
        // stay where they are.
        const auto probe = node && isNamedForFish(*node) ? node->getComponent<ReflectionProbe>() : nullptr;
        if (!probe) continue;
        const auto& camera = _underwaterRefCamTransform;
        node->setPosition(camera->position() + camera->forward() * fishProbeDistance);
        probe->boxSize = _reflectionProbeBoxSize;
        return;
    }
}

} // namespace tidelark
