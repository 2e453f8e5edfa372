/*
 * Copies a rig's lighting into the lighting manager's channels. The rig has its main light write
 * colour, direction and shadow tint, then writes the ambient colour and underwater flag itself.
 * None of these writes forces an update, so they wait for the manager's next publish.
 */
#include "gameplay/rendering/lighting/light_rig.h"

#include "engine/describe/describe.h"
#include "gameplay/rendering/lighting/lighting_manager.h"

namespace tidelark {

DESCRIBE_ENUM(LinearLight::LightType, MainDirectional, Secondary);

DESCRIBE(LinearLight, Component) {
    FIELDS(lightType, hasShadowTint, shadowTint, useChannelsOverride, channelsOverride, lightComponent, lightRig);
    METHOD(applyLighting);
}

DESCRIBE(LightRig, Component) {
    FIELDS(notes, channels, mainDirectionalLight, ambientColor, isUnderwater, isDynamic);
    METHODS(applyLighting, setAmbientColor);
}

Color LinearLight::getLightLinearColor(const Light& light) {
    return light.color.linear() * light.intensity;
}

void LinearLight::applyLighting() {
    const auto manager = LightingManager::instance();
    if (lightType != LightType::MainDirectional || !manager) return;
    const Color color = getLightLinearColor(*lightComponent);
    const Vector4 direction(lightComponent->node()->forward(), 0);
    // An override redirects this light alone; the rig's ambient colour and underwater flag still
    // go to the rig's own channels. Without one, lightRig must be set.
    for (const int channel : useChannelsOverride ? channelsOverride : lightRig->getChannels()) {
        manager->setMainLightData(channel, color, direction, false);
        manager->setMainLightShadowData(channel, hasShadowTint ? shadowTint : DefaultShadowTint, false);
    }
}

// Changes the light component itself and applies at once, so the change also reaches the channels
// of a rig that is not dynamic.
void LinearLight::setColorAndIntensity(Color color, float intensity) {
    lightComponent->color = color;
    lightComponent->intensity = intensity;
    applyLighting();
}

void LightRig::applyLighting() {
    mainDirectionalLight->applyLighting();
    const auto manager = LightingManager::instance();
    if (!manager) return;
    for (const int channel : channels) {
        manager->setAmbientLightData(channel, ambientColor, false);
        manager->setUnderwater(channel, isUnderwater, false);
    }
}

void LightRig::setAmbientColor(Color color) {
    ambientColor = color;
    applyLighting();
}

void LightRig::onUpdate() {
    if (isDynamic) applyLighting();
}

} // namespace tidelark
