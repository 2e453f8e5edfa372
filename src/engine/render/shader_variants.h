// A list of shader variants to compile during a load, so that their first appearance does not stall a frame.
#pragma once

#include "engine/content/asset.h"

namespace tidelark {

class Shader;

struct ShaderVariants : Asset {
    struct Variant {
        Ref<Shader> shader;
        /// Besides those that are on for every shader.
        std::vector<std::string> keywords;
    };

    std::vector<Variant> variants;

    /// Needs a graphics context, and makes one if there is none.
    void warmUp() const;
};

} // namespace tidelark
