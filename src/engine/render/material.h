// A shader with values for its uniforms. Written as a data asset or inline in a template; see docs/rendering.md.
#pragma once

#include "engine/render/shader.h"

namespace tidelark {

class Material : public Asset {
public:
    Material() = default;
    explicit Material(Ref<Shader> shader) : shader(std::move(shader)) {}

    /// A new material on the shader of that resource path.
    static Ref<Material> fromShader(std::string_view path);
    /// Materials are shared: change a copy, or use a renderer's property block.
    Ref<Material> copy() const { return makeRef<Material>(*this); }

    int renderQueue() const { return queue.value_or(shader->queue()); }
    RenderState stateOf(std::size_t pass) const;

    Ref<Shader> shader;
    PropertyBlock properties;
    KeywordSet keywords;
    // These take the place of what the shader states.
    std::optional<int> queue;
    std::optional<BlendMode> blend;
    std::optional<CullMode> cull;
};

} // namespace tidelark
