// Components that move the texture of a raw image.
#pragma once

#include "engine/ui/graphics/image.h"
#include "ui_toolkit/shader_pool/base_pooled_ui_shader_animation_controller.h"

namespace tidelark {

/// Scrolls that of its own node at a steady rate.
class RawImageUVAnimator : public BasePooledUIShaderAnimationController {
public:
    Vector2 uvAnimationRate{1, 0};

    Vector4 getPoolValue(PooledShaderValueType) const override { return {image->uvRect().size(), uvOffset}; }

    void onCreate() override;
    void onLateUpdate() override;

private:
    Handle<RawImage> image;
    Vector2 uvOffset;
};

/// Follows fields that a clip drives.
class RawImageUVScroller : public BasePooledUIShaderAnimationController {
public:
    Handle<RawImage> rawImage;
    float xScrollAmount = 0;
    float yScrollAmount = 0;
    float tileWidth = 1;
    float tileHeight = 1;

    Vector4 getPoolValue(PooledShaderValueType) const override { return values(); }

    void onUpdate() override;

private:
    Vector4 values() const { return {xScrollAmount, yScrollAmount, tileWidth, tileHeight}; }

    Vector4 _applied;
};

} // namespace tidelark
