// Scrolls one child, which usually holds a column or a row and takes its length from it.
#pragma once

#include "engine/ui/controls/scroller.h"

namespace tidelark {

class ScrollView : public Scroller {
public:
    /// The first child, unless another is named. Setting its position scrolls too.
    Handle<RectTransform> content;

    double contentLength() const override;
    /// The offset at which a rectangle inside the content starts at the start of the viewport.
    double offsetOf(const RectTransform& inside) const;

    void onCreate() override;
    void onUpdate() override;

protected:
    void moveContent() override;

private:
    /// The offset that the content's place stands for.
    double offsetOfContent() const;

    /// What the content's position was left at.
    Vector2 _contentPosition{};
};

} // namespace tidelark
