#include "engine/render/rendering.h"

#include "engine/render/camera.h"
#include "engine/render/gpu/gl_object.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/material.h"
#include "engine/render/packed_texture.h"
#include "engine/render/passes/camera_pipeline.h"
#include "engine/render/screen.h"
#include "engine/runtime/frame_system.h"
#include "platform/display/window.h"
#include "platform/stable_sort.h"

#include <epoxy/gl.h>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tidelark {

namespace {

struct RenderingState {
    RenderSettings settings;
    TargetPool targets;
    Ref<RenderTarget> screen;
    RenderStats lastFrame;
};
thread_local RenderingState state;

void forgetRun() {
    state = {};
    ShaderGlobals::properties().clear();
    ShaderGlobals::keywords().clear();
}

const FrameSystem renderingSystem(FramePhase::Render, nullptr, forgetRun);

/// What the frame let go of leaves the card before the next frame, drawn or not: a location's pictures, dropped as the
/// next location's unpack, would otherwise wait for the next draw, and frames that are not drawn keep them all. The
/// allocator would keep the freed pages, amid its heaps or under the trim threshold that a freed 3D target raises, and
/// the process would only grow; giving them back costs about a millisecond on the frames that free pixels, one in ten
/// while a long list is flung past its pictures' budget. A drawn frame deletes most of them as it begins to draw, and
/// they count here all the same.
void deleteDroppedObjects() {
    if (GraphicsContext::generation() == 0) return;
    GlObject::deleteDropped();
    if (!GlObject::takePixelsFreed()) return;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
const FrameSystem droppedObjectsSystem(FramePhase::Destruction, deleteDroppedObjects, nullptr, 1000);

const Ref<RenderTarget>& screenTarget() {
    if (!state.screen || state.screen->size() != Screen::size())
        state.screen = makeRef<RenderTarget>(Screen::size(), TargetSettings{.depth = true});
    return state.screen;
}

void drawStack(CameraPipeline& pipeline, const Camera& base) {
    const Ref<RenderTarget> output = base.targetTexture ? base.targetTexture : screenTarget();
    pipeline.draw(base, output, CameraType::Base);
    for (const Handle<Camera>& overlay : std::vector(base.overlays))
        if (overlay && overlay->isActiveAndEnabled()) pipeline.draw(*overlay, output, CameraType::Overlay);
}

// Cameras that draw into textures go first, since the others may show those textures.
std::vector<Handle<Camera>> camerasInOrder() {
    auto cameras = Camera::all();
    stableSort(cameras, {}, [](const auto& camera) { return std::pair(!camera->targetTexture, camera->depth); });
    return cameras;
}

} // namespace

RenderSettings& RenderSettings::current() {
    return state.settings;
}

RenderStats Rendering::drawFrame() {
    CameraPipeline pipeline(state.settings, state.targets);
    const auto cameras = camerasInOrder();
    bool screenDrawn = false;
    for (const Handle<Camera>& camera : cameras) {
        if (!camera || camera->type != CameraType::Base) continue;
        drawStack(pipeline, *camera);
        screenDrawn |= !camera->targetTexture;
    }
    // With no base camera to carry them, the overlays are drawn over black: a screen can then be looked at alone.
    if (!screenDrawn) {
        screenTarget()->clear(Color::black);
        for (const Handle<Camera>& camera : cameras)
            if (camera && !camera->targetTexture) pipeline.draw(*camera, screenTarget(), CameraType::Overlay);
    }
    pipeline.drawScreenOverlay(screenTarget());
    state.targets.endFrame();
    return state.lastFrame = pipeline.stats();
}

void Rendering::drawCamera(const Camera& camera) {
    CameraPipeline pipeline(state.settings, state.targets);
    drawStack(pipeline, camera);
}

bool Rendering::prepare(const Texture& texture) {
    GraphicsContext::require();
    if (GpuTexture::isCurrent(texture)) return true;
    if (!unpackAhead(texture)) return false;
    // As drawing would first: what the last scenes dropped makes room for this.
    GlObject::deleteDropped();
    GpuTexture::of(texture);
    return true;
}

void Rendering::release(const Texture& texture) {
    GpuTexture::release(texture);
}

void Rendering::releasePackedPicturesExcept(const std::unordered_set<const Texture*>& kept) {
    GpuTexture::releasePackedExcept(kept);
}

void Rendering::present(Window& window) {
    GpuTexture::of(*screenTarget()).copyToWindow(window.pixelSize());
    window.present();
}

Bitmap Rendering::captureScreen() {
    drawFrame();
    return screenTarget()->readOpaque();
}

void Rendering::finishDrawing() {
    glFinish();
}

RenderStats Rendering::lastFrameStats() {
    return state.lastFrame;
}

} // namespace tidelark
