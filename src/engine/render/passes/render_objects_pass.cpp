/*
 * Hands the pass's settings to the context to draw the chosen objects, first switching to an
 * altered copy of the camera's view if asked.
 */
#include "engine/render/passes/render_objects_pass.h"

#include "engine/describe/describe.h"
#include "engine/render/camera.h"

namespace tidelark {

DESCRIBE_ENUM(QueueRange, Opaque, Transparent, All);

DESCRIBE(CameraOverride) {
    FIELDS(fieldOfView, offset);
}

DESCRIBE(RenderObjectsSettings) {
    FIELDS(passTag, event, queues, layers, passNames, overrideMaterial, overrideMaterialPassIndex, depth, stencil,
           camera);
}

namespace {

View overridden(View view, const CameraOverride& change) {
    if (!view.isOrthographic()) {
        // [1][1] holds 1 / tan(half the vertical angle), so scaling both axes swaps the angle and
        // keeps the aspect: from 90 to 60 degrees, zoom is about 1.73.
        const float zoom = 1 / (std::tan(toRadians(change.fieldOfView) / 2) * view.projection[1][1]);
        view.projection[0][0] *= zoom;
        view.projection[1][1] *= zoom;
    }
    view.position += view.right() * change.offset.x + view.up() * change.offset.y + view.forward() * change.offset.z;
    // In view space the world shifts opposite to the eye: offset z = 2 brings points 2 nearer.
    view.worldToView[3] -= Vector4(change.offset, 0);
    return view;
}

} // namespace

void RenderObjectsPass::execute(RenderContext& context) {
    // Not put back here: CameraPipeline::runPasses restores the camera's view after each pass.
    if (_settings.camera) context.setView(overridden(context.camera().view(), *_settings.camera));
    context.drawObjects({.queues = _settings.queues,
                         .layers = _settings.layers,
                         .passNames = _settings.passNames,
                         .overrideMaterial = _settings.overrideMaterial.get(),
                         .overridePass = std::size_t(_settings.overrideMaterialPassIndex),
                         .depth = _settings.depth,
                         .stencil = _settings.stencil});
}

} // namespace tidelark
