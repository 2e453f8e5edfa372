// The base of components that belong on an interface rectangle.
#pragma once

#include "engine/ui/rect_transform.h"

namespace tidelark {

class UiComponent : public Component {
public:
    /// That of its node, which is given one when it has none.
    const Handle<RectTransform>& rectTransform() const;
    const Rect& rect() const { return rectTransform()->rect(); }

protected:
    /// Its node's size or its children's places must be worked out again.
    void markLayoutDirty() const;

private:
    mutable Handle<RectTransform> _rectTransform;
};

/// The component, when it exists and is enabled.
template <class T>
T* ifEnabled(const Handle<T>& component) {
    T* const pointer = component.get();
    return pointer && pointer->enabled() ? pointer : nullptr;
}

} // namespace tidelark
