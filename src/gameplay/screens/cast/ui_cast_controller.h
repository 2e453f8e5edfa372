// The screen of a cast.
#pragma once

#include "app/screens/ui_scene_base.h"

namespace tidelark {

class CastState;

class UICastController : public UISceneBase {
public:
    Handle<CastState> castState;
    void HideBoosts() { notBuilt("the cast screen"); }
};

} // namespace tidelark
