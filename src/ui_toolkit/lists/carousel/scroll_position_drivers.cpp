/*
 * Each update reads a scroller's normalized position, scales it and writes the result into a raw
 * image's UV offset or a node's Euler angle. Both drivers remember the last value they derived and
 * skip the write while it stays the same. The UV driver has a second outlet: getPoolValue hands
 * out the same shifted rectangle when the image is not written directly.
 */
#include "ui_toolkit/lists/carousel/scroll_position_drivers.h"

#include "engine/describe/describe.h"
#include "engine/ui/controls/scroller.h"
#include "engine/ui/graphics/image.h"

namespace tidelark {

DESCRIBE_ENUM(ScrollDirections, vertical, horizontal);
DESCRIBE_ENUM(ScrollPositionToRawImageUV::UVAxes, x, y);
DESCRIBE_ENUM(ScrollPositionToTransformRotation::RotationAxes, x, y, z);

DESCRIBE(ScrollPositionToRawImageUV, BasePooledUIShaderAnimationController) {
    FIELDS(scrollRect, scrollDirection, rawImage, uvAxis, multiplier);
}

DESCRIBE(ScrollPositionToTransformRotation, Component) {
    FIELDS(scrollRect, scrollDirection, rotateTransform, rotateAxis, maxRotation);
}

namespace {

/// Zero along the axis that does not scroll.
float scrollValue(const Scroller& scroller, ScrollDirections direction) {
    const Axis axis = direction == ScrollDirections::vertical ? Axis::Vertical : Axis::Horizontal;
    return scroller.direction == axis ? scroller.normalizedPosition() : 0;
}

} // namespace

// Packs the offset first and the size second. The image must be set before a value is asked for.
Vector4 ScrollPositionToRawImageUV::getPoolValue(PooledShaderValueType) const {
    const Rect uv = shiftedUvRect();
    return {uv.min(), uv.size()};
}

void ScrollPositionToRawImageUV::follow() {
    if (!scrollRect || !rawImage) return;
    const float value = scrollValue(*scrollRect, scrollDirection) * multiplier;
    // The exchange stores the new value even when the image is not written, because shiftedUvRect
    // reads it for the pool too. The first value differs from the empty optional, so even 0 is
    // applied.
    if (std::exchange(lastCalculatedUVValue, value) != value && useOldAnimationMethod())
        rawImage->setUvRect(shiftedUvRect());
}

Rect ScrollPositionToRawImageUV::shiftedUvRect() const {
    Rect uv = rawImage->uvRect();
    (uvAxis == UVAxes::x ? uv.x : uv.y) = lastCalculatedUVValue.value_or(0);
    return uv;
}

void ScrollPositionToTransformRotation::follow() {
    if (!scrollRect || !rotateTransform) return;
    const float rotation = scrollValue(*scrollRect, scrollDirection) * maxRotation;
    if (lastCalculatedRotation && std::abs(rotation - *lastCalculatedRotation) <= 0.000001f) return;
    lastCalculatedRotation = rotation;
    Vector3 angles = rotateTransform->eulerAngles();
    // The x axis turns the other way: at position 0.25 with maxRotation 360 the rotation is 90, so
    // x gets 270 where y or z would get 90.
    angles[int(rotateAxis)] = rotateAxis == RotationAxes::x ? 360 - rotation : rotation;
    rotateTransform->setEulerAngles(angles);
}

} // namespace tidelark
