#include "engine/render/passes/camera_pipeline.h"

#include "engine/async/error_reporting.h"
#include "engine/object/containers.h"
#include "engine/render/gpu/builtin_shaders.h"
#include "engine/render/material.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace tidelark {

namespace {

constexpr std::size_t OverPass = 1;
// One draw of so many indices, a thousand triangles, holds the game's thread for a tenth of a millisecond or more on a
// software renderer.
constexpr std::uint32_t ManyIndices = 3 * 1000;
// A draw over less of the view than this gives the renderer little to fill while the game's thread goes on.
constexpr float SmallShareOfView = 1.0f / 16;

const Material& copyMaterial() {
    static thread_local const Material material(makeRef<Shader>("copy", BuiltinShaders::Copy));
    return material;
}

/// Whether the item comes out the same wherever it is drawn among opaque items that are so too, and before or after the
/// sky: it overwrites what lies behind it and keeps the nearest surface. Not quite always: of two surfaces at exactly
/// the same depth the one drawn later wins, and one that lies beyond the sky's depth but within the far plane shows
/// over the sky when drawn after it.
bool coversWhateverTheOrder(const DrawItem& item) {
    if (item.stencil || !item.writeColor) return false;
    const std::vector<ShaderPass>& passes = item.material->shader->passes();
    for (std::size_t pass = 0; pass < passes.size(); ++pass) {
        if (passes[pass].name != ShaderPass::Main) continue;
        const RenderState state = item.material->stateOf(pass);
        const bool nearestWins =
            state.depth.write && (state.depth.test == Comparison::LessEqual || state.depth.test == Comparison::Less);
        if (state.blend != BlendMode::Off || !state.writeColor || state.stencil.isUsed() || !nearestWins) return false;
    }
    return true;
}

/// How much of the view the item's bounds cover, from 0 to 1; all of it where the bounds reach behind the eye. A
/// skinned item's bounds do not follow its joints, so it is taken to cover all.
float shareOfView(const DrawItem& item, const View& view) {
    if (!item.joints.empty()) return 1;
    const Matrix4 toClip = view.projection * view.worldToView * item.transform;
    const Bounds& bounds = item.mesh->bounds;
    Vector2 low(1), high(-1);
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector4 clip = toClip * Vector4(bounds.center + bounds.extents * side, 1);
        if (clip.w <= 0) return 1;
        const Vector2 at = glm::clamp(Vector2(clip) / clip.w, -1.0f, 1.0f);
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    const Vector2 size = glm::max(high - low, 0.0f);
    return size.x * size.y / 4;
}

} // namespace

CameraPipeline::CameraPipeline(const RenderSettings& settings, TargetPool& targets)
    : _settings(settings), _targets(targets) {
    ShaderGlobals::keywords().set("LOW_DETAIL", settings.isLowDetail());
}

void CameraPipeline::draw(const Camera& camera, const Ref<RenderTarget>& output, CameraType role) {
    const bool isBase = role == CameraType::Base;
    _list.collect(&camera, camera.view());
    collectPasses(camera);
    if (!isBase && _list.empty() && _passes.empty()) return;

    const Material* sky = isBase && camera.clearFlags == CameraClear::Skybox ? _settings.skybox.get() : nullptr;
    const bool showsWorld = sky || !_list.opaque().empty();
    const bool multisampled = showsWorld && smoothsEdges(camera);
    const float scale = isBase && showsWorld && !camera.targetTexture ? clampTo(_settings.renderScale, 0.1f, 2) : 1;
    const bool direct = !multisampled && scale == 1 && output->targetSettings().depth;
    _cameraTarget = direct ? output
                           : _targets.acquire(glm::round(Vector2(output->size()) * scale),
                                              {.depth = true, .multisampled = multisampled});
    useCameraTarget();
    if (isBase) clear(sky ? ClearFlags::DepthAndStencil : ClearFlags::All, camera.backgroundColor);
    else clear(direct ? buffersInUse() : ClearFlags::All, Color::clear);

    drawStages(sky);
    if (!direct) compose(output, role);
}

void CameraPipeline::drawScreenOverlay(const Ref<RenderTarget>& output) {
    constexpr float Depth = 10'000;
    const Vector2 size = output->size();
    _list.collect(nullptr, {Matrix4(1), glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -Depth, Depth), {}, size});
    _passes.clear();
    _cameraTarget = output;
    useCameraTarget();
    clear(buffersInUse(), Color::clear);
    drawObjects({.queues = QueueRange::All});
}

void CameraPipeline::collectPasses(const Camera& camera) {
    _passes.clear();
    if (!camera.renderer) return;
    for (const Ref<RenderFeature>& feature : camera.renderer->features)
        if (feature) feature->enqueue(_passes, camera);
}

// Even on a software renderer, multisampling costs little more than a full-screen edge filter would, and is sharper.
// It does double the work there, though, which low detail is meant to spare.
bool CameraPipeline::smoothsEdges(const Camera& camera) const {
    return camera.antiAliased.value_or(!camera.orthographic) && !(_settings.isLowDetail() && GpuDevice::isSoftware());
}

// A software renderer rasterises nothing until the game's thread hands it the draws, and that thread spends most of a
// 3D view's time setting up the triangles of a few models. So the single draws of many indices wait until after the
// sky, and the renderer fills the water and the sky while the game's thread sets them up and then the transparent
// objects. Small draws, such as birds, wait too: before the sky they would only hold back the start of that filling.
// A draw is moved only past opaque draws that, like itself, come out the same in either order.
void CameraPipeline::drawStages(const Material* sky) {
    const LayerMask layers = camera().renderer ? camera().renderer->layers : LayerMask::all();
    const ObjectSelection opaques{.queues = QueueRange::Opaque, .layers = layers};
    const std::span<const DrawItem> opaqueItems = _list.opaque();
    const bool overlapped = GpuDevice::isSoftware() && !hasPasses(RenderPassEvent::AfterOpaques) &&
                            !hasPasses(RenderPassEvent::AfterSkybox);
    // Nothing before the last opaque draw whose picture depends on the order may move past it.
    std::size_t firstMovable = opaqueItems.size();
    if (overlapped) {
        firstMovable = 0;
        for (std::size_t index = 0; index < opaqueItems.size(); ++index)
            if (layers.contains(opaqueItems[index].layer) && !coversWhateverTheOrder(opaqueItems[index]))
                firstMovable = index + 1;
    }
    const auto later = [&](std::size_t index) {
        const DrawItem& item = opaqueItems[index];
        return index >= firstMovable && coversWhateverTheOrder(item) &&
               (item.part.indexCount >= ManyIndices || shareOfView(item, _list.view()) < SmallShareOfView);
    };
    runPasses(RenderPassEvent::BeforeOpaques);
    for (std::size_t index = 0; index < opaqueItems.size(); ++index)
        if (layers.contains(opaqueItems[index].layer) && !later(index)) drawItem(opaqueItems[index], opaques);
    runPasses(RenderPassEvent::AfterOpaques);
    if (sky) {
        const std::optional<Rect> area = skyArea();
        if (!area || !area->isEmpty()) _device.drawFullScreen(*sky, 0, nullptr, area);
    }
    if (overlapped) {
        // The figure for one draw serves again for the total left to set up after the sky: with less than that, the
        // renderer would have little time to fill the view meanwhile.
        std::uint64_t indicesLeft = 0;
        for (std::size_t index = firstMovable; index < opaqueItems.size(); ++index)
            if (layers.contains(opaqueItems[index].layer) && later(index))
                indicesLeft += opaqueItems[index].part.indexCount;
        for (const DrawItem& item : _list.transparent())
            if (layers.contains(item.layer)) indicesLeft += item.part.indexCount;
        if (indicesLeft >= ManyIndices) GpuDevice::flush();
        for (std::size_t index = firstMovable; index < opaqueItems.size(); ++index)
            if (layers.contains(opaqueItems[index].layer) && later(index)) drawItem(opaqueItems[index], opaques);
    }
    runPasses(RenderPassEvent::AfterSkybox);
    runPasses(RenderPassEvent::BeforeTransparents);
    drawObjects({.queues = QueueRange::Transparent, .layers = layers});
    runPasses(RenderPassEvent::AfterTransparents);
    runPasses(RenderPassEvent::AfterRendering);
}

// Where the ground covers the view, the sky fails its depth test; but a software renderer shades those pixels all the
// same before it throws them away, so the sky is kept to the rows above the ground's edge.
std::optional<Rect> CameraPipeline::skyArea() const {
    constexpr int Columns = 16, Halvings = 16;
    const std::optional<SkyGround>& ground = _settings.skyGround;
    const View& view = _list.view();
    if (!ground || view.isOrthographic() || view.position.y <= ground->level) return {};

    const float drop = std::tan(toRadians(ground->hiddenBelow));
    const Matrix4 toWorld = glm::inverse(view.projection * view.worldToView);
    const auto hidden = [&](float x, float y) {
        const Vector4 near = toWorld * Vector4(x, y, -1, 1), far = toWorld * Vector4(x, y, 1, 1);
        const Vector3 ray = Vector3(far) / far.w - Vector3(near) / near.w;
        return ray.y < -drop * glm::length(Vector2(ray.x, ray.z));
    };
    // The edge is the picture of a cone, smooth enough across the view that columns this close find its lowest point.
    float lowest = 1;
    for (int column = 0; column <= Columns; ++column) {
        const float x = 2 * float(column) / Columns - 1;
        if (!hidden(x, -1)) return {};
        float low = -1, high = 1;
        if (hidden(x, high)) low = high;
        for (int step = 0; step < Halvings && low < high; ++step) {
            const float middle = (low + high) / 2;
            (hidden(x, middle) ? low : high) = middle;
        }
        lowest = std::min(lowest, low);
    }
    const Vector2 size = view.pixelSize;
    const float bottom = std::max(std::floor((lowest + 1) / 2 * size.y) - 2, 0.0f);
    return Rect::fromMinMax({0, bottom}, size);
}

bool CameraPipeline::hasPasses(RenderPassEvent event) const {
    return std::ranges::any_of(_passes, [&](const RenderPass* pass) { return pass->renderPassEvent == event; });
}

void CameraPipeline::runPasses(RenderPassEvent event) {
    for (RenderPass* pass : _passes) {
        if (pass->renderPassEvent != event) continue;
        runGuarded([&] { pass->execute(*this); });
        useCameraTarget();
    }
}

void CameraPipeline::useCameraTarget() {
    setTarget(_cameraTarget);
    setView(_list.view());
}

// Most screens use neither, and a clear is a full-screen pass to a software renderer.
ClearFlags CameraPipeline::buffersInUse() const {
    const auto usesBuffers = [](const DrawItem& item) {
        return item.stencil || std::ranges::any_of(item.material->shader->passes(), [](const ShaderPass& pass) {
                   return pass.state.depth.isUsed() || pass.state.stencil.isUsed();
               });
    };
    return std::ranges::any_of(_list.items(), usesBuffers) ? ClearFlags::DepthAndStencil : ClearFlags::None;
}

void CameraPipeline::drawObjects(const ObjectSelection& selection) {
    const auto items = selection.queues == QueueRange::All      ? _list.items()
                       : selection.queues == QueueRange::Opaque ? _list.opaque()
                                                                : _list.transparent();
    for (const DrawItem& item : items)
        if (selection.layers.contains(item.layer)) drawItem(item, selection);
}

void CameraPipeline::drawItem(const DrawItem& item, const ObjectSelection& selection) {
    DrawItem changed = item;
    if (selection.stencil) changed.stencil = selection.stencil;
    if (selection.overrideMaterial) changed.material = selection.overrideMaterial;

    const std::vector<ShaderPass>& passes = item.material->shader->passes();
    for (std::size_t pass = 0; pass < passes.size(); ++pass) {
        const std::string& name = passes[pass].name;
        if (selection.passNames.empty() ? name != ShaderPass::Main : !contains(selection.passNames, name)) continue;
        _device.draw(changed, selection.overrideMaterial ? selection.overridePass : pass, selection.depth);
        if (selection.overrideMaterial) return;
    }
}

void CameraPipeline::blit(const Ref<Texture>& source, const Ref<RenderTarget>& destination, const Material* material) {
    if (source == destination) {
        const Ref<RenderTarget> copy = acquireTemporary(destination->size());
        blit(source, copy, nullptr);
        blit(copy, destination, material);
        releaseTemporary(copy);
        return;
    }
    setTarget(destination);
    _device.drawFullScreen(material ? *material : copyMaterial(), 0, source.get());
}

void CameraPipeline::compose(const Ref<RenderTarget>& output, CameraType role) {
    setTarget(output);
    if (role == CameraType::Base) _device.copy(*_cameraTarget, *output);
    else _device.drawFullScreen(copyMaterial(), OverPass, _cameraTarget.get());
    _targets.release(_cameraTarget);
}

} // namespace tidelark
