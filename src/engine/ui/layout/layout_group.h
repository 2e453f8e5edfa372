// The base of components that place their node's children. For each axis, the horizontal first, layout asks a group
// what its children need together and then has it place them, both through `Layout`.
#pragma once

#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_component.h"

#include <span>

namespace tidelark {

class LayoutGroup : public UiComponent {
public:
    const Edges& padding() const { return _padding; }
    void setPadding(const Edges& padding) { setProperty(_padding, padding); }
    /// Where the children stand when they leave room.
    Anchor alignment() const { return _align; }
    void setAlignment(Anchor alignment) { setProperty(_align, alignment); }

    /// What `measureChildren` said in this rebuild.
    const LayoutSize& contentSize(Axis axis);

    void onEnable() override;
    void onDisable() override { markLayoutDirty(); }
    void onChildrenChanged() override { markLayoutDirty(); }
    void onFieldsAnimated() override { markLayoutDirty(); }

protected:
    explicit LayoutGroup(Anchor alignment = Anchor::TopLeft) : _align(alignment) {}

    /// With the padding.
    virtual LayoutSize measureChildren(Axis axis) = 0;
    virtual void placeChildren(Axis axis) = 0;

    /// Those that take part. Valid only inside the two calls above.
    std::span<RectTransform* const> children() const { return _children; }
    float length(Axis axis) const { return along(rect().size(), axis); }
    float innerLength(Axis axis) const { return length(axis) - _padding.total(axis); }
    /// Where content of that length starts, by the padding and the alignment.
    float alignedStart(Axis axis, float contentLength) const;

    template <class T>
    void setProperty(T& field, const T& value) {
        if (std::exchange(field, value) != value) markLayoutDirty();
    }

private:
    DESCRIBED;
    friend class Layout;

    struct Measurement {
        LayoutSize size;
        std::uint64_t rebuild = 0;
    };

    static void forgetMeasurements();
    void collectChildren();

    Edges _padding;
    Anchor _align;
    std::vector<RectTransform*> _children;
    std::array<Measurement, 2> _measured;
};

} // namespace tidelark
