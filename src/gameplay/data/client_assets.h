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
};

struct FishRenderingData : Asset {
    float focusDistance = 0;
    /// The lighting channel of the fish under water.
    int underwaterLightRigIndex = 0;
};

struct FishData : Asset {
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

} // namespace tidelark
