#include "gameplay/data/client_assets.h"

#include "engine/animation/animator_controller.h"
#include "engine/describe/describe.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/templates/template.h"

namespace tidelark {

DESCRIBE_ENUM(FishSizeSO::Size, Small, Medium, Large, Jumbo);

DESCRIBE(FishSizeSO, Asset) {
    FIELD(size);
}

DESCRIBE(FishRenderingData, Asset) {
    FIELDS(focusDistance, underwaterLightRigIndex);
}

DESCRIBE(FishData, Asset) {
    FIELDS(fishImage, fishTemplate, fishSize, fishRenderingData, fishSpecialLureOverride);
}

DESCRIBE(RodData, Asset) {
    FIELDS(rodImage, rodTemplate, rodTemplateUI, rodMaterial, reelAnimationLayerIndex);
}

DESCRIBE(LocationData, Asset) {
    FIELDS(startColor, endColor, shaders);
}

} // namespace tidelark
