// A sliced image whose ends stay half circles at any height. The sprite's borders must be half its height.
#pragma once

#include "engine/ui/graphics/image.h"

namespace tidelark {

class PillImage : public Image {
public:
    /// Spreads around the pill that `heightRect` names, by one and a half times its height.
    bool isShadow = false;
    /// Its own rectangle when empty.
    Handle<RectTransform> heightRect;

    void onStart() override { onUpdate(); }
    void onUpdate() override;

private:
    void setRadius(float height);

    std::optional<float> previouslyRecordedHeight;
};

} // namespace tidelark
