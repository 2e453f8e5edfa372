// Small components that work beside toggles.
#pragma once

#include "engine/ui/controls/toggle.h"

namespace tidelark {

/// Joins the toggle on its node to the nearest group above it. It looks until its first update.
class FindParentToggleGroup : public Component {
public:
    void HookItUp();

    void onCreate() override { HookItUp(); }
    void onEnable() override { retry(); }
    void onStart() override { retry(); }
    void onUpdate() override;

private:
    void retry();

    Handle<ToggleGroup> toggleGroup;
    bool alreadyChecked = false;
};

/// Switches the toggles of the children that its node had when it was enabled.
class SetAllChildToggles : public Component {
public:
    void SetChildToggles(bool isOn);
    void SetChildTogglesTrue() { SetChildToggles(true); }
    void SetChildTogglesFalse() { SetChildToggles(false); }

    void onEnable() override;

private:
    std::vector<Handle<Toggle>> childToggles;
};

class ToggleGroupEventMessenger : public Component {
public:
    Handle<ToggleGroup> toggleGroup;
    Event<> onAnyToggleSelected, onNoToggleSelected;

    /// Raises one of the events in the next frame, when the group has settled.
    void CheckForSelectedToggles();
    void CancelDelay();

    void onDisable() override { CancelDelay(); }
};

/// Swaps a rectangle between its own size and another.
class ToggleRectSize : public Component {
public:
    Handle<RectTransform> rectTransform;
    Vector2 toggledSize{};
    /// A change takes effect in the next update.
    bool toggle = false;

    void Toggle(bool newState);

    void onCreate() override;
    void onUpdate() override;

private:
    Vector2 originalSize{};
    bool lastToggle = false;
};

/// Reports a toggle's state at creation and after every change, also a silent one.
class ToggleStateParameterSetter : public Component {
public:
    /// That of its node when empty.
    Handle<Toggle> toggle;
    Event<> toggleOnMessages, toggleOffMessages;

    void onCreate() override;
    void onUpdate() override;

private:
    void report();

    bool lastIsOnState = false;
};

} // namespace tidelark
