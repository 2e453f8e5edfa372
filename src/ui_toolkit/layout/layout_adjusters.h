// Components that correct a layout shortly after it appears, once its sizes are known.
#pragma once

#include "engine/ui/layout/layout_element.h"

namespace tidelark {

class ResponsiveGridLayoutGroup;

/// Centres a grid of items of a known width, by its left padding.
class ResponsiveGridPaddingAdjuster : public Component {
public:
    Handle<ResponsiveGridLayoutGroup> responsiveGridLayoutGroup;
    Handle<RectTransform> responsiveGridRect;
    float itemWidth = 0;

    void AdjustPadding();

    void onEnable() override;
};

/// Sets one dimension of a layout element to the rectangle's other dimension times a ratio.
class LayoutElementAspectRatio : public Component {
public:
    enum class Dimensions { width, height };

    float aspectRatio = 1;
    /// The one that is set.
    Dimensions maintainDimension = Dimensions::height;
    /// Those of its own node, unless others are named.
    Handle<LayoutElement> layoutElement;
    Handle<RectTransform> rectTransform;

    void SetLayoutElement();

    void onEnable() override;
    void onDisable() override;
};

} // namespace tidelark
