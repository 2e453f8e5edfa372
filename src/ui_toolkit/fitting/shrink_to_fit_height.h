// Scales a rectangle down until it fits the height of its parent: a column of buttons that a short screen would push
// into what lies below it keeps its shape and shrinks a little instead.
#pragma once

#include "engine/ui/ui_component.h"

namespace tidelark {

/// Never scales up. Put it on a rectangle that hangs from its parent's top, with its pivot there.
class ShrinkToFitHeight : public UiComponent {
public:
    /// What reaches out below the rectangle and must fit too, such as the captions under its last button.
    float overhang = 0;
    /// So that the buttons stay large enough to touch.
    float minScale = 0.8f;

    void onLateUpdate() override;

private:
    DESCRIBED;
};

} // namespace tidelark
