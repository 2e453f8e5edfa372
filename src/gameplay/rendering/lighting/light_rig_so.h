// A lighting preset: a sky, a main light, an ambient colour and fog.
#pragma once

#include "engine/render/material.h"

namespace tidelark {

class Light;
class MeshRenderer;

class LightRigSO : public Asset {
public:
    static inline const ShaderProperty AmbientColorProp = "_AmbientColor";
    static inline const ShaderProperty POIFogMultiplierProp = "_POIFogMultiplier";
    static inline const ShaderProperty WorldMapTimeOfDayProp = "_WorldMapTimeOfDay";

    // These values are global, so the preset applied last replaces those of the one before.
    void applyGlobalShaderSettings(bool isDay) const;
    void applyToMainLight(Light& light) const;
    // Replaces the mesh's whole material list rather than adding to it.
    void applyToSkyMesh(MeshRenderer& meshRenderer) const;

    Ref<Material> skybox;
    Ref<Material> skyboxHorizon;
    float mainLightIntensity = 0.75f;
    Color mainLightColor = Color::white;
    // Converted to linear space when it is published, unlike mainLightColor, which the light
    // receives unchanged.
    Color ambientLight = Color::black;
    float poiFogMultiplier = 0.5f;
};

} // namespace tidelark
