// A control that is on or off, and the group in which only one is on.
#pragma once

#include "engine/ui/controls/control.h"

namespace tidelark {

class ToggleGroup;

class Toggle : public Control {
public:
    Event<bool> onValueChanged;
    /// Nodes that are active only in one state. Either may be empty.
    Handle<Node> whenOn, whenOff;

    bool isOn() const { return _isOn; }
    /// A change raises `onValueChanged`, after that of the toggle which it switches off.
    void setIsOn(bool on) { set(on, Notify::Yes); }
    void setIsOnSilently(bool on) { set(on, Notify::No); }

    const Handle<ToggleGroup>& group() const { return _group; }
    void setGroup(const Handle<ToggleGroup>& group);

    void onEnable() override;
    void onDisable() override;
    void onPointerClick(const PointerEvent& event) override;

private:
    DESCRIBED;
    friend class ToggleGroup;

    enum class Notify { No, Yes };

    void set(bool on, Notify notify);
    void switchOthersOff(Notify notify) const;
    void showValue() const;
    void join();
    void leave();

    bool _isOn = false;
    Handle<ToggleGroup> _group;
};

class ToggleGroup : public Component {
public:
    /// Whether a click on the toggle that is on switches it off. Code can always do that.
    bool allowSwitchOff = false;

    /// The enabled toggles that name this group.
    const std::vector<Handle<Toggle>>& toggles() const { return _toggles; }
    Handle<Toggle> activeToggle() const;
    bool anyOn() const { return bool(activeToggle()); }
    void switchAllOff();

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> _toggles;
};

} // namespace tidelark
