/*
 * Pushes a preset outward in three independent steps: shader globals, a light, and a sky mesh's
 * materials. The preset itself is never changed.
 */
#include "gameplay/rendering/lighting/light_rig_so.h"

#include "engine/describe/describe.h"
#include "engine/render/light.h"
#include "engine/render/model/mesh_renderer.h"

namespace tidelark {

DESCRIBE(LightRigSO, Asset) {
    FIELDS(skybox, skyboxHorizon, mainLightIntensity, mainLightColor, ambientLight, poiFogMultiplier);
}

void LightRigSO::applyGlobalShaderSettings(bool isDay) const {
    PropertyBlock& globals = ShaderGlobals::properties();
    globals.setColor(AmbientColorProp, ambientLight.linear());
    globals.setFloat(POIFogMultiplierProp, poiFogMultiplier);
    // Day is 0 here, whereas LightingManager::setWorldmapTimeOfDay stores day as 1 in its
    // channels.
    globals.setFloat(WorldMapTimeOfDayProp, isDay ? 0 : 1);
}

void LightRigSO::applyToMainLight(Light& light) const {
    light.intensity = mainLightIntensity;
    light.color = mainLightColor;
}

void LightRigSO::applyToSkyMesh(MeshRenderer& meshRenderer) const {
    // Slot order matters: the horizon takes the mesh's first slot and the sky its second.
    meshRenderer.materials = {skyboxHorizon, skybox};
}

} // namespace tidelark
