#include "engine/render/gpu/gpu_device.h"

#include "engine/async/error_reporting.h"
#include "engine/render/gpu/gpu_mesh.h"
#include "engine/render/gpu/gpu_shader.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/material.h"
#include "engine/runtime/frame_time.h"

#include <epoxy/gl.h>

namespace tidelark {

namespace {

const ShaderProperty ModelMatrix = "_Model", Joints = "_Joints", MainTexture = "_MainTex",
                     MainTexelSize = "_MainTexelSize", TargetSize = "_TargetSize", Skinned = "SKINNED";

// Shaders get the time as a 32-bit float, which would make waves stutter after some hours.
constexpr double TimePeriod = 3600;

GLenum toGl(Comparison comparison) {
    constexpr GLenum values[] = {GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return values[int(comparison)];
}

GLenum toGl(StencilAction action) {
    constexpr GLenum values[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};
    return values[int(action)];
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

// Each mode leaves premultiplied colour in the target, so that any target can be laid over another.
void applyBlend(BlendMode blend) {
    setEnabled(GL_BLEND, blend != BlendMode::Off);
    switch (blend) {
    case BlendMode::Off: break;
    case BlendMode::Alpha:
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

void applyState(const RenderState& state, bool mirrored) {
    applyBlend(state.blend);
    glColorMask(state.writeColor, state.writeColor, state.writeColor, state.writeColor);

    setEnabled(GL_CULL_FACE, state.cull != CullMode::Off);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    glFrontFace(mirrored ? GL_CCW : GL_CW);

    setEnabled(GL_DEPTH_TEST, state.depth.isUsed());
    glDepthFunc(toGl(state.depth.test));
    glDepthMask(state.depth.write);

    const StencilState& stencil = state.stencil;
    setEnabled(GL_STENCIL_TEST, stencil.isUsed());
    glStencilFunc(toGl(stencil.test), stencil.reference, 0xff);
    glStencilOp(toGl(stencil.onFail), toGl(stencil.onDepthFail), toGl(stencil.onPass));
}

std::uint64_t enabledKeywords(const DrawItem& item) {
    const auto& tested = item.material->shader->keywords();
    std::uint64_t bits = 0;
    for (std::size_t bit = 0; bit < tested.size(); ++bit) {
        const bool enabled = tested[bit] == Skinned ? !item.joints.empty()
                                                    : item.material->keywords.contains(tested[bit]) ||
                                                          ShaderGlobals::keywords().contains(tested[bit]);
        bits |= std::uint64_t(enabled) << bit;
    }
    return bits;
}

const Mesh& fullScreenTriangle() {
    static thread_local const Ref<Mesh> mesh = [] {
        auto triangle = makeRef<Mesh>();
        const std::vector<ColoredVertex> corners = {{{-1, -1, 0}, {0, 0}}, {{-1, 3, 0}, {0, 2}}, {{3, -1, 0}, {2, 0}}};
        triangle->setTriangles(corners, std::array<std::uint32_t, 3>{0, 1, 2});
        return triangle;
    }();
    return *mesh;
}

} // namespace

GpuDevice::GpuDevice() {
    GraphicsContext::require();
    GlObject::deleteDropped();
    glDisable(GL_DITHER);
    _viewProperties.setFloat("_Time", float(std::fmod(Time::preciseTime(), TimePeriod)));
}

// Asked for every camera in every frame, and a driver that runs OpenGL on a thread of its own may wait to answer
// glGetString; the context's renderer does not change.
bool GpuDevice::isSoftware() {
    static thread_local unsigned knownContext = 0;
    static thread_local bool software = false;
    if (const unsigned context = GraphicsContext::generation(); context != knownContext || context == 0) {
        const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        software = renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
        knownContext = context;
    }
    return software;
}

void GpuDevice::setView(const View& view) {
    _viewSize = view.pixelSize;
    _viewProperties.setMatrix("_View", view.worldToView);
    _viewProperties.setMatrix("_Projection", view.projection);
    _viewProperties.setMatrix("_ViewProjection", view.projection * view.worldToView);
    _viewProperties.setVector("_CameraPosition", Vector4(view.position, 1));
}

void GpuDevice::clear(ClearFlags flags, Color color) {
    if (flags == ClearFlags::None) return;
    GpuTexture::of(*_target).bindForDrawing();
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glDepthMask(true);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear((includes(flags, ClearFlags::Color) ? GL_COLOR_BUFFER_BIT : 0) |
            (includes(flags, ClearFlags::Depth) ? GL_DEPTH_BUFFER_BIT : 0) |
            (includes(flags, ClearFlags::Stencil) ? GL_STENCIL_BUFFER_BIT : 0));
}

void GpuDevice::draw(const DrawItem& item, std::size_t pass, std::optional<DepthState> depth) {
    const Shader& shader = *item.material->shader;
    if (pass >= shader.passes().size()) return;
    const GpuProgram* program = nullptr;
    runGuarded([&] { program = GpuShader::program(shader, pass, enabledKeywords(item)); });
    if (!program) return;

    GpuTexture& target = GpuTexture::of(*_target);
    bindTextures(*program, item);
    target.bindForDrawing();
    glUseProgram(program->name);
    setUniforms(*program, item);

    RenderState state = item.material->stateOf(pass);
    state.depth = depth.value_or(state.depth);
    state.stencil = item.stencil.value_or(state.stencil);
    state.writeColor &= item.writeColor;
    applyState(state, glm::determinant(glm::mat3(item.transform)) < 0);
    applyScissor(item.scissor);

    GpuMesh::draw(*item.mesh, item.part);
    ++_drawCalls;
    _triangles += int(item.part.indexCount / 3);
}

void GpuDevice::drawFullScreen(const Material& material, std::size_t pass, const Texture* source,
                               std::optional<Rect> area) {
    const Mesh& mesh = fullScreenTriangle();
    if (material.shader)
        draw({.mesh = &mesh, .part = mesh.whole(), .material = &material, .texture = source, .scissor = area}, pass);
}

void GpuDevice::copy(const RenderTarget& source, const RenderTarget& destination) {
    GpuTexture::of(source).copyTo(GpuTexture::of(destination));
    ++_drawCalls;
}

void GpuDevice::flush() {
    if (isSoftware()) glFlush();
}

const ShaderValue* GpuDevice::find(const DrawItem& item, ShaderProperty property) const {
    const PropertyBlock* const blocks[] = {item.properties, &item.material->properties, &_viewProperties,
                                           &ShaderGlobals::properties(), &item.material->shader->defaults()};
    for (const PropertyBlock* block : blocks)
        if (const ShaderValue* value = block ? block->find(property) : nullptr) return value;
    return nullptr;
}

const Texture& GpuDevice::textureFor(const DrawItem& item, ShaderProperty sampler) const {
    if (sampler == MainTexture && item.texture) return *item.texture;
    const auto* texture = std::get_if<Ref<Texture>>(find(item, sampler));
    return texture && *texture ? **texture : *Texture::white();
}

void GpuDevice::bindTextures(const GpuProgram& program, const DrawItem& item) const {
    for (std::size_t unit = 0; unit < program.samplers.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, GpuTexture::of(textureFor(item, program.samplers[unit])).sampled());
    }
}

void GpuDevice::setUniforms(const GpuProgram& program, const DrawItem& item) const {
    for (const GpuProgram::Uniform& uniform : program.uniforms) {
        const auto set = [&](const ShaderValue& value) { uniform.set(&value); };
        if (uniform.property == ModelMatrix) set(item.transform);
        else if (uniform.property == Joints) uniform.setVectors(item.joints);
        else if (uniform.property == TargetSize) set(Vector4(_target->size(), 0, 0));
        else if (uniform.property == MainTexelSize)
            set(Vector4(1.0f / Vector2(textureFor(item, MainTexture).size()), 0, 0));
        else uniform.set(find(item, uniform.property));
    }
}

void GpuDevice::applyScissor(const std::optional<Rect>& area) const {
    setEnabled(GL_SCISSOR_TEST, area.has_value());
    if (!area) return;
    const Rect visible = area->intersection(Rect::fromMinSize({}, _viewSize));
    const Vector2 scale = Vector2(_target->size()) / _viewSize;
    const Vector2Int low(roundToInt(visible.x * scale.x), roundToInt(visible.y * scale.y));
    const Vector2Int high(roundToInt(visible.xMax() * scale.x), roundToInt(visible.yMax() * scale.y));
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

} // namespace tidelark
