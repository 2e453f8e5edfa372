/*
 * Makes a picture by laying out a hidden canvas, rendering it through a camera into a target of
 * the canvas's size and cropping the image out of the result. overlayText prepares the canvas and
 * hands over to the capture. downloadImage stands apart and shares no state with them.
 */
#include "ui_toolkit/images/custom_screenshot.h"

#include "assets/streamed/texture_helpers.h"
#include "connection/http/send_http.h"
#include "engine/object/containers.h"
#include "engine/object/scope_guard.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"

namespace tidelark {

Ref<Texture> CustomScreenshot::overlayText(const Ref<Texture>& texture, std::string_view textToAdd) {
    const auto canvas = Node::find("HiddenScreenshotCanvas")->getComponent<Canvas>();
    canvas->enable();
    // Runs after the capture in the return statement has finished, and also when something throws.
    const ScopeGuard hideAgain([&] { canvas->disable(); });

    const auto picture = canvas->node()->findChild("Image");
    const auto image = picture->getComponent<Image>();
    picture->getComponent<RectTransform>()->setSize(Vector2(texture->size()));
    image->setSprite(makeRef<Sprite>(texture));
    picture->findChild("CodeText")->getComponent<Label>()->setText(textToAdd);
    return captureHiddenScreenshotCanvasImage(canvas, image);
}

Ref<Texture> CustomScreenshot::captureHiddenScreenshotCanvasImage(const Handle<Canvas>& screenshotCanvas,
                                                                  const Handle<Image>& img) {
    const auto camera = firstOrDefault(
        Camera::all(), [](const Handle<Camera>& each) { return each->node()->name == "HiddenScreenshotCam"; });
    Layout::update();
    const Vector2Int canvasSize(screenshotCanvas->getComponent<RectTransform>()->size());
    camera->targetTexture = makeRef<RenderTarget>(canvasSize, TargetSettings{.depth = true});
    screenshotCanvas->fitScreen();
    // Fitting the canvas may change sizes, and the render and the crop below must agree on them.
    Layout::update();
    camera->render();

    const auto rect = img->getComponent<RectTransform>();
    // From canvas units to pixels, with 0.5 added because the conversion to integers cuts off:
    // 200.4 at a scale of 1.5 is 300.6 and becomes 301. The limit keeps the crop no larger than
    // the target.
    const Vector2Int size(glm::min(rect->size() * screenshotCanvas->scaleFactor() + 0.5f, Vector2(canvasSize)));
    const Vector3 centre = camera->worldToScreen(rect->worldCenter());
    // Screen positions count from the bottom, a bitmap's rows from the top.
    const Vector2 topLeft = Vector2(centre.x, float(canvasSize.y) - centre.y) - Vector2(size) / 2.f;
    // The range is valid because size was limited above. Without the clamp, rounding or an image
    // past the edge could reach outside the bitmap.
    const auto corner = glm::clamp(Vector2Int(glm::round(topLeft)), Vector2Int(0), canvasSize - size);
    return makeRef<Texture>(camera->targetTexture->readOpaque().cropped(corner, size));
}

// The address is taken by value, so the coroutine still owns it after the wait.
Task<Ref<Texture>> CustomScreenshot::downloadImage(std::string url) {
    const auto response = co_await sendHttp({.url = url});
    try {
        co_return response.succeeded() ? TextureHelpers::loadTextureFromBytes(response.body, url) : nullptr;
    } catch (const InvalidPicture&) {
        co_return nullptr;
    }
}

} // namespace tidelark
