/*
 * Finds the blur feature at construction, then switches it and drives its intensity with a tween;
 * each use first checks that the feature was found.
 */
#include "gameplay/rendering/blur/environment_blur_controller.h"

#include "engine/tween/tween.h"

namespace tidelark {

EnvironmentBlurController::EnvironmentBlurController(Ref<RendererData> rendererData)
    : rendererData(std::move(rendererData)) {
    tryGetFeature();
}

bool EnvironmentBlurController::tryGetFeature() {
    rendererFeature = rendererData->find<EnvironmentBlurFeature>();
    return bool(rendererFeature);
}

bool EnvironmentBlurController::trySetFeatureActive(bool active) {
    if (rendererFeature) rendererFeature->active = active;
    return bool(rendererFeature);
}

void EnvironmentBlurController::transitionToBlur() {
    if (!trySetFeatureActive(true)) return;
    // The fade of a catch that was left early has run on to its end.
    rendererFeature->setIntensity(0);
    // The rise takes 3 - 1 = 2 seconds after a wait of 1, so the blur is at half strength 2
    // seconds after the call and full after 3.
    tweenValue(rendererFeature, 0.0f, 1.0f, zoomTime - delay, &EnvironmentBlurFeature::setIntensity)
        .delay(delay)
        .ease(Ease::InOutSine);
}

void EnvironmentBlurController::cleanup() {
    if (trySetFeatureActive(false)) rendererFeature->setIntensity(0);
}

} // namespace tidelark
