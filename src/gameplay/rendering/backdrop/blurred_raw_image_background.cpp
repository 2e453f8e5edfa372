/*
 * Draws a rectangle textured with whatever part of the snapshot lies at the same place on the
 * screen. The update asks for a new mesh when the transform or the texture differs from what the
 * last build recorded.
 */
#include "gameplay/rendering/backdrop/blurred_raw_image_background.h"

#include "engine/describe/describe.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/rendering/backdrop/ui_background_blur_controller.h"

namespace tidelark {

DESCRIBE(BlurredRawImageBackground, Graphic) {
    FIELD(controller);
    METHOD(SetNativeSize);
}

Ref<Texture> BlurredRawImageBackground::mainTexture() const {
    if (controller && controller->TryGetRenderTexture()) return controller->TryGetRenderTexture();
    return Texture::white();
}

void BlurredRawImageBackground::SetNativeSize() {
    rectTransform()->setAnchors(rectTransform()->anchorMin(), rectTransform()->anchorMin());
    rectTransform()->setSizeDelta(mainTexture()->size());
}

void BlurredRawImageBackground::onStart() {
    // Inactive parents count as well, so a controller that is still switched off is found.
    if (!controller) controller = getComponentInParent<UIBackgroundBlurController>(Include::Inactive);
    markMeshDirty();
}

void BlurredRawImageBackground::onUpdate() {
    if (node()->transformVersion() != _builtTransform || _builtTexture != mainTexture()) markMeshDirty();
}

void BlurredRawImageBackground::buildMesh(UiMesh& mesh) {
    // Recorded before the early return, so that a missing camera does not cause a rebuild in every
    // frame.
    _builtTransform = node()->transformVersion();
    _builtTexture = mainTexture();
    if (!controller || !controller->_camera) return;

    const Rect area = rect();
    const auto onScreen = [&](Vector2 corner) {
        // Viewport positions serve as texture coordinates: a rectangle over the right half of the
        // screen gives (0.5, 0) and (1, 1), the right half of the snapshot.
        return Vector2(controller->_camera->worldToViewport(node()->transformPoint({corner, 0})));
    };
    mesh.useTexture(mainTexture());
    mesh.addQuad(area, Rect::fromMinMax(onScreen(area.min()), onScreen(area.max())), meshColor());
}

} // namespace tidelark
