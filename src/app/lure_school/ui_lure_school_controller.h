// The lure school screen.
#pragma once

#include "app/screens/ui_simple_scene_controller.h"
#include "services/player/lure_school/lure_school_records.h"

namespace tidelark {

// Hands each request for the locked-feature notice to notBuilt, whichever feature is passed, so no
// screen is opened.
class UILureSchoolController : public UISimpleSceneController {
public:
    static void ShowFeatureLockedUI(LureSchoolUnlock feature) { notBuilt("the lure school"); }
};

} // namespace tidelark
