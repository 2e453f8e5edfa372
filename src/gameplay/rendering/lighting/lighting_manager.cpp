/*
 * Keeps the lighting of all channels in one flat array and uploads it whole. Each setter writes
 * through element, which checks the channel, and then calls changed, which uploads at once or
 * marks the array dirty for onLateUpdate.
 */
#include "gameplay/rendering/lighting/lighting_manager.h"

#include "engine/describe/describe.h"

#include <fmt/format.h>

namespace tidelark {

DESCRIBE(LightingManager, Component) {}

void LightingManager::onCreate() {
    SceneObjectSingleton::onCreate();
    // One over the square root of 3, which gives the direction below a length of 1.
    constexpr float Diagonal = 0.57735026f;
    for (int channel = 0; channel < MaxLightLayerCount; ++channel) {
        // Red, so that a channel which no rig drives is noticed.
        setMainLightData(channel, Color::red.linear(), {Diagonal, -Diagonal, Diagonal, 0}, false);
        setMainLightShadowData(channel, {0, 0, 0, 0.2f}, false);
        setAmbientLightData(channel, Color::gray.linear(), false);
    }
    // The writes above only mark the array, so this single upload gives shaders the defaults
    // before the first late update.
    updateLightData();
}

void LightingManager::onLateUpdate() {
    if (hasDirtyLightData) updateLightData();
}

void LightingManager::setMainLightData(int channel, Color color, Vector4 direction, bool forceUpdate) {
    element(channel, MainLightColorIdx) = color.toVector();
    element(channel, MainLightDirectionIdx) = direction;
    changed(forceUpdate);
}

void LightingManager::setMainLightShadowData(int channel, Color shadowColor, bool forceUpdate) {
    element(channel, MainLightShadowColorIdx) = shadowColor.toVector();
    changed(forceUpdate);
}

void LightingManager::setAmbientLightData(int channel, Color ambientColor, bool forceUpdate) {
    // This vector holds the ambient colour in its first three components and the time of day in w.
    // The old w is passed through as alpha, so the colour's own alpha is dropped and the time of
    // day survives.
    Vector4& ambient = element(channel, AmbientColorAndTimeOfDayIdx);
    ambient = ambientColor.withAlpha(ambient.w).toVector();
    changed(forceUpdate);
}

void LightingManager::setWorldmapTimeOfDay(int channel, bool isDay, bool forceUpdate) {
    element(channel, AmbientColorAndTimeOfDayIdx).w = isDay ? 1 : 0;
    changed(forceUpdate);
}

void LightingManager::setUnderwater(int channel, bool isUnderwater, bool forceUpdate) {
    element(channel, UnderwaterIdx).x = isUnderwater ? 1 : 0;
    changed(forceUpdate);
}

// Sends every channel, so writes still pending from other setters go out too and the flag can be
// cleared.
void LightingManager::updateLightData() {
    ShaderGlobals::properties().setVectorArray(LightDataId, lightData);
    hasDirtyLightData = false;
}

Vector4& LightingManager::element(int channel, int index) {
    if (channel < 0 || channel >= MaxLightLayerCount)
        throw InvalidArgument(fmt::format("There is no lighting channel {}", channel));
    // Each channel owns five vectors in a row: index 3 of channel 2 is 2 * 5 + 3 = 13. Only the
    // channel is checked, not the index.
    return lightData[channel * LightElementCount + index];
}

void LightingManager::changed(bool forceUpdate) {
    if (forceUpdate) updateLightData();
    else hasDirtyLightData = true;
}

} // namespace tidelark
