// For a panel that opens inside a screen, such as a drop-down list or a page of a dialog: while it is open, the back
// key closes it rather than reaching the screen.
#pragma once

#include "engine/describe/event.h"
#include "engine/scene/component.h"

namespace tidelark {

class UISceneBase;

class BackCloses : public Component {
public:
    void onEnable() override;
    void onDisable() override;

private:
    DESCRIBED;

    void back();

    /// What closes it, where hiding its node is not enough.
    Event<> onBack;
    Handle<UISceneBase> _screen;
};

} // namespace tidelark
