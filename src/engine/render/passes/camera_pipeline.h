// Draws cameras: solid objects, the sky, transparent objects, and the features' passes in between.
//
// A camera that shows a 3D view draws into a target of its own, which may be scaled down or multisampled, and that is
// then laid on the output. All others draw straight on the output, so a screen costs no full-screen pass.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/gpu/gpu_device.h"
#include "engine/render/passes/render_context.h"
#include "engine/render/passes/render_feature.h"
#include "engine/render/passes/target_pool.h"
#include "engine/render/rendering.h"

namespace tidelark {

class CameraPipeline final : RenderContext {
public:
    CameraPipeline(const RenderSettings& settings, TargetPool& targets);

    /// In the role of an overlay, the camera keeps what `output` holds.
    void draw(const Camera& camera, const Ref<RenderTarget>& output, CameraType role);
    /// Draws what belongs to no camera.
    void drawScreenOverlay(const Ref<RenderTarget>& output);

    RenderStats stats() const { return {_device.drawCalls(), _device.triangles()}; }

private:
    const Camera& camera() const override { return *_list.camera(); }
    const Ref<RenderTarget>& cameraTarget() const override { return _cameraTarget; }
    Ref<RenderTarget> acquireTemporary(Vector2Int size) override { return _targets.acquire(size); }
    void releaseTemporary(const Ref<RenderTarget>& target) override { _targets.release(target); }
    void blit(const Ref<Texture>& source, const Ref<RenderTarget>& destination, const Material* material) override;
    void setTarget(const Ref<RenderTarget>& target) override { _device.setTarget(target); }
    void setView(const View& view) override { _device.setView(view); }
    void clear(ClearFlags flags, Color color) override { _device.clear(flags, color); }
    void drawObjects(const ObjectSelection& selection) override;

    void collectPasses(const Camera& camera);
    bool smoothsEdges(const Camera& camera) const;
    void drawStages(const Material* sky);
    std::optional<Rect> skyArea() const;
    bool hasPasses(RenderPassEvent event) const;
    void runPasses(RenderPassEvent event);
    void useCameraTarget();
    ClearFlags buffersInUse() const;
    void drawItem(const DrawItem& item, const ObjectSelection& selection);
    void compose(const Ref<RenderTarget>& output, CameraType role);

    const RenderSettings& _settings;
    TargetPool& _targets;
    GpuDevice _device;
    DrawList _list;
    PassQueue _passes;
    Ref<RenderTarget> _cameraTarget;
};

} // namespace tidelark
