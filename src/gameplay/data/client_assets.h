// The data assets by which the client shows what the server only names: fish, rods and locations.
#pragma once

#include "engine/content/asset.h"
#include "engine/math/color.h"
#include "engine/render/shader_variants.h"

namespace tidelark {

class AnimatorController;
class Material;
class Sprite;
class Template;

struct FishSizeSO : Asset {
    enum class Size { Small, Medium, Large, Jumbo };

    Size size = Size::Small;
    // A designer's reference only: the fight takes its forces from the server's tables.
    float minWeightPounds = 0, maxWeightPounds = 0;
    float baseReelDifficultyForce = 0;
    float minRandomForce = 0, maxRandomForce = 0;
    float minRandomForceTime = 0, maxRandomForceTime = 0;
    float minRandomDuration = 0, maxRandomDuration = 0;
};

struct FishRaritySO : Asset {
    enum class Rarity { Common, Uncommon, Rare, Epic, Legendary };

    Rarity rarity = Rarity::Common;
    /// Of the size class's random force.
    float fishFightMultiplier = 0;
};

struct FishRenderingData : Asset {
    float focusDistance = 0;
    /// The lighting channel of the fish under water.
    int underwaterLightRigIndex = 0;
};

struct FishData : Asset {
    std::string fishName;
    Ref<Sprite> fishImage;
    Ref<Template> fishTemplate;
    Ref<FishSizeSO> fishSize;
    Ref<FishRenderingData> fishRenderingData;
    /// Replaces the lure animation of its size class.
    Ref<AnimatorController> fishSpecialLureOverride;
};

struct RodData : Asset {
    Ref<Sprite> rodImage;
    Ref<Template> rodTemplate;
    Ref<Template> rodTemplateUI;
    Ref<Material> rodMaterial;
    int reelAnimationLayerIndex = 1;
};

struct LocationData : Asset {
    /// The colours of the bubbles that pass over the screen between the two views.
    Color32 startColor;
    Color32 endColor;
    Ref<ShaderVariants> shaders;
};

/// A list of location scenes.
struct EnvironmentsSO : Asset {
    std::vector<std::string> locations = {"Dubrovnik",  "Ramnagar", "OkavangoBotswana",
                                          "KenaiRiver", "socorro",  "CraterLake"};

    std::vector<std::string> getLocations() const { return locations; }
};

} // namespace tidelark
