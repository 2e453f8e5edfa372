#include "ui_toolkit/controls/progress/pill_image.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(PillImage, Image) {
    FIELDS(isShadow, heightRect);
}

void PillImage::onUpdate() {
    const float height = (heightRect ? heightRect : rectTransform())->height();
    if (!previouslyRecordedHeight || std::abs(height - *previouslyRecordedHeight) >= 0.5f) setRadius(height);
}

void PillImage::setRadius(float height) {
    if (isShadow) rectTransform()->setOffsets(Vector2(-1.5f * height), Vector2(1.5f * height));
    const float shownHeight = isShadow ? rect().height : height;
    // A shadow that measures itself must not take its own growth for a change.
    previouslyRecordedHeight = heightRect && heightRect != rectTransform() ? height : shownHeight;
    if (sprite() && shownHeight > 0) setPixelsPerUnitMultiplier(sprite()->size().y / shownHeight);
}

} // namespace tidelark
