// Fades the environment blur in, and switches it off. Without the feature in its renderer data it does nothing.
#pragma once

#include "gameplay/rendering/blur/environment_blur_feature.h"

namespace tidelark {

class EnvironmentBlurController {
public:
    explicit EnvironmentBlurController(Ref<RendererData> rendererData);

    bool tryGetFeature();
    bool trySetFeatureActive(bool active);

    void transitionToBlur();
    void transitionFromBlur() { cleanup(); }
    void cleanup();

private:
    static constexpr float zoomTime = 3;
    static constexpr float delay = 1;

    Ref<RendererData> rendererData;
    Ref<EnvironmentBlurFeature> rendererFeature;
};

} // namespace tidelark
