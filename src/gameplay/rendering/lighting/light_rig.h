// How a scene writes its lighting channels. Of several rigs on one channel, the one enabled last wins.
#pragma once

#include "engine/render/light.h"

#include <string>
#include <vector>

namespace tidelark {

class LightRig;

/// Publishes a directional light's colour, in linear space, and its direction.
class LinearLight : public Component {
public:
    /// Only the main light publishes anything.
    enum class LightType { MainDirectional, Secondary };

    static constexpr Color DefaultShadowTint{0.5f, 0.5f, 0.5f, 0.45f};
    static Color getLightLinearColor(const Light& light);

    void applyLighting();
    void setColorAndIntensity(Color color, float intensity);

    void onStart() override { applyLighting(); }

    LightType lightType = LightType::MainDirectional;
    bool hasShadowTint = true;
    Color shadowTint = DefaultShadowTint;
    bool useChannelsOverride = false;
    std::vector<int> channelsOverride;
    Handle<Light> lightComponent;
    Handle<LightRig> lightRig;
};

class LightRig : public Component {
public:
    void applyLighting();
    const std::vector<int>& getChannels() const { return channels; }
    void setAmbientColor(Color color);

    void onEnable() override { applyLighting(); }
    void onStart() override { applyLighting(); }
    void onUpdate() override;

    std::string notes;
    std::vector<int> channels;
    Handle<LinearLight> mainDirectionalLight;
    /// Reaches the shaders as it is written.
    Color ambientColor = Color::gray;
    bool isUnderwater = false;
    /// Applies itself every frame.
    bool isDynamic = false;
};

} // namespace tidelark
