/*
 * Moves a raw image's UV rectangle, by a rate over time or from fields. Both components write to
 * the image when the old animation method is in use, and offer the same numbers through
 * getPoolValue().
 */
#include "ui_toolkit/visuals/raw_image_uv.h"

#include "engine/describe/describe.h"
#include "engine/runtime/frame_time.h"

namespace tidelark {

DESCRIBE(RawImageUVAnimator, BasePooledUIShaderAnimationController) {
    FIELD(uvAnimationRate);
}

DESCRIBE(RawImageUVScroller, BasePooledUIShaderAnimationController) {
    FIELDS(rawImage, xScrollAmount, yScrollAmount, tileWidth, tileHeight);
}

void RawImageUVAnimator::onCreate() {
    BasePooledUIShaderAnimationController::onCreate();
    image = getComponent<RawImage>();
}

void RawImageUVAnimator::onLateUpdate() {
    // Advances even while nothing is written here, because getPoolValue() reads the offset too.
    uvOffset += uvAnimationRate * Time::deltaTime();
    if (image->enabled() && useOldAnimationMethod())
        image->setUvRect(Rect::fromMinSize(uvOffset, image->uvRect().size()));
}

void RawImageUVScroller::onUpdate() {
    // Stores the current values while comparing, so unchanged fields cost no write.
    if (std::exchange(_applied, values()) == values()) return;
    if (rawImage && useOldAnimationMethod()) rawImage->setUvRect({xScrollAmount, yScrollAmount, tileWidth, tileHeight});
}

} // namespace tidelark
