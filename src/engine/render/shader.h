// One GLSL file: its passes, their states and the defaults of its uniforms. See docs/rendering.md for the format.
#pragma once

#include "engine/render/property_block.h"
#include "engine/render/render_state.h"

#include <functional>

namespace tidelark {

struct InvalidShader : Exception {
    using Exception::Exception;
};

struct ShaderPass {
    /// Cameras draw the passes of this name. The others are drawn only by a render pass that asks for them.
    static constexpr std::string_view Main = "Main";

    std::string name{Main};
    RenderState state;
};

class Shader : public Asset {
public:
    /// Gives the text of an included file.
    using IncludeReader = std::function<std::string(const std::string& name)>;

    /// Throws `InvalidShader` for a bad directive. The GLSL itself is compiled when it is first drawn.
    Shader(const std::string& fileName, std::string_view text, const IncludeReader& readInclude = {});

    const std::vector<ShaderPass>& passes() const { return _passes; }
    int queue() const { return _queue; }
    const PropertyBlock& defaults() const { return _defaults; }
    /// The names that its conditionals test.
    const std::vector<ShaderProperty>& keywords() const { return _keywords; }
    /// The text with its includes in place. Its `#line` directives number the files as `files()` lists them.
    const std::string& source() const { return _source; }
    const std::vector<std::string>& files() const { return _files; }

private:
    friend class GpuShader;
    friend class ShaderParser;

    std::vector<ShaderPass> _passes;
    int _queue = RenderQueue::Opaque;
    PropertyBlock _defaults;
    std::vector<ShaderProperty> _keywords;
    std::string _source;
    std::vector<std::string> _files;
    GpuCache _gpu;
};

} // namespace tidelark
