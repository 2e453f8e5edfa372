/*
 * Lets the player place a square over a picture and cuts that square out. The square is kept as
 * _center and _side in picture pixels; setZoom and drag both go through moveWindow, which keeps it
 * inside the picture and updates the view. accept stores the cut in the job shared with crop,
 * which returns it after the dismissal.
 */
#include "screens/menu/profile/ui_picture_cropper_controller.h"

#include "engine/describe/describe.h"
#include "engine/ui/graphics/image.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {

DESCRIBE(UIPictureCropperController, UISimpleSceneController) {
    FIELD(window);
    METHODS(drag, setZoom, accept);
}

Task<Ref<Texture>> UIPictureCropperController::crop(Ref<Texture> picture) {
    const auto job = makeRef<Job>();
    job->picture = std::move(picture);
    if (const auto screen =
            co_await SceneUtils::LoadSceneAsyncAndShow<UIPictureCropperController>("ui_modal_pictureCropper", job))
        co_await screen->dismissTask();
    co_return job->square;
}

Task<> UIPictureCropperController::SetupAsync(Ref<ISetupData> setupData) {
    _job = ConvertSetupData<Job>(setupData);
    window->setTexture(_job->picture);
    _center = Vector2(_job->picture->size()) / 2.0f;
    // Needs _job and _center, so it comes after both are set.
    setZoom(1);
    return UISimpleSceneController::SetupAsync(std::move(setupData));
}

void UIPictureCropperController::setZoom(float zoom) {
    const Vector2 size = _job->picture->size();
    // A zoom below 1 counts as 1. A picture of 1200 by 800 at zoom 2 gives a side of 400.
    _side = std::max(1.0f, std::floor(std::min(size.x, size.y) / std::max(zoom, 1.0f)));
    moveWindow(_center);
}

void UIPictureCropperController::drag(const PointerEvent& event) {
    // Converts screen distance to picture pixels: with a side of 400 in a window 200 wide, a drag
    // of 10 moves the square by 20, against the drag, so the picture follows the finger.
    moveWindow(_center - event.delta * _side / window->rectTransform()->screenRect().width);
}

void UIPictureCropperController::moveWindow(Vector2 center) {
    const Vector2 size = _job->picture->size();
    const Vector2 half(_side / 2);
    // The side never exceeds the shorter side, so the lower bound cannot pass the upper one.
    _center = glm::clamp(center, half, size - half);
    const Vector2 corner = (_center - half) / size;
    window->setUvRect({corner.x, corner.y, _side / size.x, _side / size.y});
}

void UIPictureCropperController::accept() {
    const Bitmap& picture = _job->picture->bitmap();
    const Vector2Int side(static_cast<int>(_side));
    const Vector2Int corner(_center - _side / 2);
    // _center counts from the bottom and the crop from the top: with a height of 800, a corner at
    // 100 and a side of 400, the top is at 300.
    const Vector2Int topLeft(corner.x, picture.height() - corner.y - side.y);
    _job->square = makeRef<Texture>(picture.cropped(topLeft, side));
    Dismiss();
}

} // namespace tidelark
