// Two ways for a node to have a say in its own size.
#pragma once

#include "engine/ui/layout/layout_size.h"
#include "engine/ui/ui_component.h"

namespace tidelark {

/// Replaces what its node would ask of a layout group, or takes the node out of the group's hands.
class LayoutElement : public UiComponent {
public:
    bool ignoresLayout() const { return _ignore; }
    std::optional<float> minSize(Axis axis) const { return wishes(axis).min; }
    std::optional<float> preferredSize(Axis axis) const { return wishes(axis).preferred; }
    void setMinSize(Axis axis, std::optional<float> length) { set(wishes(axis).min, length); }
    void setPreferredSize(Axis axis, std::optional<float> length) { set(wishes(axis).preferred, length); }
    void setFlexibleSize(Axis axis, std::optional<float> share) { set(wishes(axis).flexible, share); }

    LayoutSize adjust(LayoutSize size, Axis axis) const;

    void onCreate() override { rectTransform()->parts.layoutElement = this; }
    void onEnable() override;
    void onDisable() override { markLayoutDirty(); }
    void onFieldsAnimated() override { markLayoutDirty(); }

private:
    DESCRIBED;

    struct Wishes {
        std::optional<float> min, preferred, max, flexible;
    };

    Wishes& wishes(Axis axis) { return axis == Axis::Horizontal ? _width : _height; }
    const Wishes& wishes(Axis axis) const { return axis == Axis::Horizontal ? _width : _height; }
    void set(std::optional<float>& wish, std::optional<float> value);

    Wishes _width, _height;
    bool _ignore = false;
};

enum class ContentFit { None, Min, Preferred };

/// While it is enabled, gives its node the size of its content in place of the node's own size.
class ContentFitter : public UiComponent {
public:
    ContentFit horizontal = ContentFit::None;
    ContentFit vertical = ContentFit::Preferred;

    bool fits(Axis axis) const { return fit(axis) != ContentFit::None; }
    float fittedSize(Axis axis) const;

    void onEnable() override;
    void onDisable() override { markLayoutDirty(); }

private:
    ContentFit fit(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
};

} // namespace tidelark
