/*
 * Sizes a list cell through its anchors: they span the parent on the stretched axis and meet at
 * its middle on the other.
 */
#include "screens/common/widgets/scroll_list_layout_element.h"

#include "engine/describe/describe.h"
#include "engine/ui/rect_transform.h"

namespace tidelark {

DESCRIBE_ENUM(ScrollListLayoutElement::StretchDirectionEnum, Horizontal, Vertical);

DESCRIBE(ScrollListLayoutElement, Component) {
    FIELDS(_stretchDirection, _preferredHeight, _preferredWidth, _rectTransform);
    METHOD(ApplySizing);
}

void ScrollListLayoutElement::ApplySizing() const {
    RectTransform& rect = *_rectTransform;
    rect.setPivot({0, 1});
    if (_stretchDirection == StretchDirectionEnum::Vertical) {
        rect.setAnchors({0.5f, 0}, {0.5f, 1});
        rect.setY(0);
        // The size delta adds to the span between the anchors, so 0 keeps the parent's height and
        // the width is the preferred one.
        rect.setSizeDelta({_preferredWidth, 0});
    } else {
        rect.setAnchors({0, 0.5f}, {1, 0.5f});
        rect.setX(0);
        rect.setSizeDelta({0, _preferredHeight});
    }
}

} // namespace tidelark
