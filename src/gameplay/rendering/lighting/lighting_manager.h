// The lighting of everything on screen, in 32 channels, published to the shaders as one array at most once a frame.
// A renderer picks its channel with "_LightRigIdx"; content/shaders/light_rig.glsl reads it.
#pragma once

#include "core/startup/scene_object_singleton.h"
#include "engine/render/property_block.h"

#include <array>

namespace tidelark {

class LightingManager : public SceneObjectSingleton<LightingManager> {
public:
    static constexpr int MaxLightLayerCount = 32;
    static constexpr int LightElementCount = 5;
    static constexpr int MainLightColorIdx = 0;
    static constexpr int MainLightDirectionIdx = 1;
    static constexpr int MainLightShadowColorIdx = 2;
    static constexpr int AmbientColorAndTimeOfDayIdx = 3;
    static constexpr int UnderwaterIdx = 4;
    static inline const ShaderProperty LightDataId = "_PelinorLightData";

    // `forceUpdate` publishes at once. A channel that does not exist throws `InvalidArgument`.
    void setMainLightData(int channel, Color color, Vector4 direction, bool forceUpdate);
    void setMainLightShadowData(int channel, Color shadowColor, bool forceUpdate);
    void setAmbientLightData(int channel, Color ambientColor, bool forceUpdate);
    void setWorldmapTimeOfDay(int channel, bool isDay, bool forceUpdate);
    void setUnderwater(int channel, bool isUnderwater, bool forceUpdate);
    void updateLightData();

    void onCreate() override;
    /// Late, so that what the rigs wrote in this frame's updates lights this frame.
    void onLateUpdate() override;

private:
    Vector4& element(int channel, int index);
    void changed(bool forceUpdate);

    std::array<Vector4, MaxLightLayerCount * LightElementCount> lightData;
    bool hasDirtyLightData = false;
};

} // namespace tidelark
