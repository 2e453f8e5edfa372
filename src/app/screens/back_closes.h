// For a panel that opens inside a screen, such as a drop-down list: while it is open, the back key closes it
// rather than reaching the screen.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class UISceneBase;

class BackCloses : public Component {
public:
    void onEnable() override;
    void onDisable() override;

private:
    DESCRIBED;

    Handle<UISceneBase> _screen;
};

} // namespace tidelark
