// Shows a picture behind a square window, to be dragged and zoomed, and cuts out what the window shows.
#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class RawImage;
class Texture;

class UIPictureCropperController : public UISimpleSceneController {
public:
    /// Empty when the player cancels.
    static Task<Ref<Texture>> crop(Ref<Texture> picture);

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    void drag(const PointerEvent& event);
    /// At 1 the window holds the picture's shorter side.
    void setZoom(float zoom);
    void accept();

private:
    DESCRIBED;

    struct Job : ISetupData {
        Ref<Texture> picture, square;
    };

    void moveWindow(Vector2 center);

    Handle<RawImage> window;
    Ref<Job> _job;
    /// In the picture's pixels, from its bottom left corner.
    Vector2 _center{};
    float _side = 1;
};

} // namespace tidelark
