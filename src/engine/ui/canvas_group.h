// Fades its node and everything below it, or keeps all of it from being touched or worked.
#pragma once

#include "engine/ui/ui_component.h"

namespace tidelark {

class CanvasGroup : public UiComponent {
public:
    /// What the groups on a node and above it add up to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool touchable = true;

        static Effect on(const Node& node);
        /// The effect one level down, on a node that may have a group.
        Effect through(const RectTransform& rect) const;
    };

    float alpha = 1;
    /// When false, controls still stop touches but do nothing.
    bool interactable = true;
    /// When false, touches pass through to whatever lies behind.
    bool touchable = true;
    bool ignoreParentGroups = false;

    void setAlpha(float value) { alpha = value; }
    void setInteractable(bool value) { interactable = value; }
    void setTouchable(bool value) { touchable = value; }

    void onEnable() override { rectTransform()->parts.group = this; }
};

} // namespace tidelark
