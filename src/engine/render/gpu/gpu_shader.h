// A shader's compiled programs, one for each pass and set of keywords that has been drawn.
#pragma once

#include "engine/render/gpu/gl_object.h"
#include "engine/render/shader.h"

#include <cstdint>
#include <map>

namespace tidelark {

struct GpuProgram {
    struct Uniform {
        ShaderProperty property;
        int location;
        unsigned type;
        int count;

        /// A value of the wrong kind, or none, sets zero. Not for samplers.
        void set(const ShaderValue* value) const;
        void setVectors(std::span<const Vector4> vectors) const;
    };

    GlObject name;
    std::vector<Uniform> uniforms;
    /// By texture unit.
    std::vector<ShaderProperty> samplers;
};

class GpuShader : public GpuCache::Entry {
public:
    /// Bit n of `keywords` stands for `shader.keywords()[n]`. A program that does not compile throws `InvalidShader`
    /// the first time, and is null from then on.
    static const GpuProgram* program(const Shader& shader, std::size_t pass, std::uint64_t keywords);

private:
    std::map<std::pair<std::size_t, std::uint64_t>, std::optional<GpuProgram>> _programs;
};

} // namespace tidelark
