// Two ways to show only a part of what lies below a node. Touches outside the node's rectangle miss it too.
#pragma once

#include "engine/ui/ui_component.h"

namespace tidelark {

/// Cuts to the node's rectangle, with smooth edges. It is the cheaper one, but it does not turn with its node.
class Clip : public UiComponent {
public:
    Edges padding;
    /// Of the corners. Half the size or more gives a circle or a capsule.
    float radius = 0;
    /// How far in from each edge what it lets through fades in, so that a list scrolls out softly.
    Edges fade;

    Rect area() const { return padding.inset(rect()); }

    void onEnable() override { rectTransform()->parts.clip = this; }
};

/// Cuts to the shape of the node's graphic, with hard edges.
class Mask : public UiComponent {
public:
    bool showGraphic = true;

    void onEnable() override { rectTransform()->parts.mask = this; }
};

} // namespace tidelark
