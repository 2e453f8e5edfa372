// Components that sit on a scroll view, or on its rows.
#pragma once

#include "engine/ui/controls/scroll_view.h"

namespace tidelark {

class Image;

/// Scrolls an item to the start of the view, or with `alignToEnd` to its end. A drag takes over.
class KeepInView : public Component {
public:
    /// That of its node, unless another is named.
    Handle<ScrollView> scrollRect;
    bool alignToEnd = false;

    void goToItem(const Handle<RectTransform>& target, bool instant);
    void goToItem(const Handle<RectTransform>& target, float size, bool instant);
    void cancel() { lerpTarget.reset(); }

    void onCreate() override;
    void onUpdate() override;

private:
    std::optional<double> lerpTarget;
};

/// Shrinks the items of a horizontal scroll view as they leave its middle.
class GrowFromCenterScroll : public Component {
public:
    Handle<ScrollView> scrollRect;
    float scaleFactor = 0.8f;
    float maxDistance = 200;

    void onLateUpdate() override;
};

/// Shows a second background on every other row.
class ZebraStripe : public Component {
public:
    Handle<Image> bgAlternating;

    void setIndex(int index);

    void onStart() override;

private:
    bool indexSet = false;
};

} // namespace tidelark
