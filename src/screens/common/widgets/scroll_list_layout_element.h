// Stretches a list's cell along one axis and gives it a length along the other.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class RectTransform;

class ScrollListLayoutElement : public Component {
public:
    enum class StretchDirectionEnum { Horizontal, Vertical };

    void ApplySizing() const;

private:
    DESCRIBED;

    StretchDirectionEnum _stretchDirection = StretchDirectionEnum::Horizontal;
    float _preferredHeight = -1, _preferredWidth = -1;
    Handle<RectTransform> _rectTransform;
};

} // namespace tidelark
