// The overlay that covers the display while one screen is swapped for another.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UIFullScreenTransitionController : public UISimpleSceneController {
public:
    /// Completes once the overlay is fully up.
    Task<> ShowAsync() override;
};

} // namespace tidelark
