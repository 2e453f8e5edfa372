// Tie other visuals to how far a scroll view has moved: a parallax background, a turning wheel.
#pragma once

#include "ui_toolkit/shader_pool/base_pooled_ui_shader_animation_controller.h"
#include "ui_toolkit/visuals/ui_component_disabler.h"

namespace tidelark {

class RawImage;
class Scroller;

enum class ScrollDirections { vertical, horizontal };

// Drives one UV offset of a raw image; the other offset and the size stay as the image has them.
class ScrollPositionToRawImageUV : public BasePooledUIShaderAnimationController, public IDisableUIWhenInvisible {
public:
    enum class UVAxes { x, y };

    Handle<Scroller> scrollRect;
    ScrollDirections scrollDirection = ScrollDirections::vertical;
    Handle<RawImage> rawImage;
    UVAxes uvAxis = UVAxes::x;
    // UV distance covered as the normalized position goes from 0 to 1; a negative value reverses
    // the shift.
    float multiplier = 1;

    Vector4 getPoolValue(PooledShaderValueType type) const override;

    void onCreate() override { follow(); }
    void onUpdate() override { follow(); }

private:
    void follow();
    Rect shiftedUvRect() const;

    // Empty until follow first runs with both handles set, which makes the first value count as a
    // change.
    std::optional<float> lastCalculatedUVValue;
};

// Turns a node about one axis and keeps its other two Euler angles.
class ScrollPositionToTransformRotation : public Component {
public:
    enum class RotationAxes { x, y, z };

    Handle<Scroller> scrollRect;
    ScrollDirections scrollDirection = ScrollDirections::vertical;
    Handle<Node> rotateTransform;
    RotationAxes rotateAxis = RotationAxes::x;
    /// Degrees over the whole way.
    float maxRotation = 360;

    void onCreate() override { follow(); }
    void onUpdate() override { follow(); }

private:
    void follow();

    // Holds the rotation before the x axis is flipped, as the reference for the change threshold.
    std::optional<float> lastCalculatedRotation;
};

} // namespace tidelark
