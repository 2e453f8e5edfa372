/*
 * Describes the enums and fields of the client's data assets to the engine, and holds no logic of
 * its own.
 */
#include "gameplay/data/client_assets.h"

#include "engine/animation/animator_controller.h"
#include "engine/describe/describe.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/templates/template.h"

namespace tidelark {

// The names stand in the order of the enum. The jumbo caught-fish camera compares the size with
// the last of them.
DESCRIBE_ENUM(FishSizeSO::Size, Small, Medium, Large, Jumbo);

DESCRIBE(FishSizeSO, Asset) {
    FIELDS(size, minWeightPounds, maxWeightPounds, baseReelDifficultyForce, minRandomForce, maxRandomForce,
           minRandomForceTime, maxRandomForceTime, minRandomDuration, maxRandomDuration);
}

DESCRIBE_ENUM(FishRaritySO::Rarity, Common, Uncommon, Rare, Epic, Legendary);

DESCRIBE(FishRaritySO, Asset) {
    FIELDS(rarity, fishFightMultiplier);
}

DESCRIBE(FishRenderingData, Asset) {
    FIELDS(focusDistance, underwaterLightRigIndex);
}

DESCRIBE(FishData, Asset) {
    // Apart from fishName, these are references to other objects. FishDataManager copies fishImage
    // into its sprite cache.
    FIELDS(fishName, fishImage, fishTemplate, fishSize, fishRenderingData, fishSpecialLureOverride);
}

DESCRIBE(RodData, Asset) {
    FIELDS(rodImage, rodTemplate, rodTemplateUI, rodMaterial, reelAnimationLayerIndex);
}

DESCRIBE(LocationData, Asset) {
    FIELDS(startColor, endColor, shaders);
}

DESCRIBE(EnvironmentsSO, Asset) {
    // The header gives this list default entries.
    FIELD(locations);
}

} // namespace tidelark
