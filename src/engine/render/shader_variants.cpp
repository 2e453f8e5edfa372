/*
 * Compiles the listed shader variants ahead of their first draw, turning each one's keyword names
 * into a bit mask and asking GpuShader for the program of every pass.
 */
#include "engine/render/shader_variants.h"

#include "engine/describe/describe.h"
#include "engine/render/gpu/gpu_shader.h"
#include "engine/render/material.h"
#include "platform/display/graphics_context.h"

namespace tidelark {

DESCRIBE(ShaderVariants::Variant) {
    FIELDS(shader, keywords);
}

DESCRIBE(ShaderVariants, Asset) {
    FIELD(variants);
}

void ShaderVariants::warmUp() const {
    GraphicsContext::require();
    for (const auto& [shader, keywords] : variants) {
        // Bit i stands for keyword i of the shader's own list: with its second and third on, the
        // mask is 0b110. A listed name that the shader does not test sets no bit.
        std::uint64_t bits = 0;
        for (std::size_t bit = 0; bit < shader->keywords().size(); ++bit) {
            const ShaderProperty keyword = shader->keywords()[bit];
            if (std::ranges::count(keywords, keyword.name()) > 0 || ShaderGlobals::keywords().contains(keyword))
                bits |= std::uint64_t(1) << bit;
        }
        for (std::size_t pass = 0; pass < shader->passes().size(); ++pass) GpuShader::program(*shader, pass, bits);
    }
}

} // namespace tidelark
