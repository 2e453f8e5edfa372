/*
 * On enable or on call, RoundedCornerHelper derives a pixel density for its images from padding
 * and sprite width, while RectMask2DWebFix turns on a global shader keyword at start.
 */
#include "ui_toolkit/placement/image_helpers.h"

#include "engine/describe/describe.h"
#include "engine/render/property_block.h"
#include "engine/ui/graphics/image.h"

namespace tidelark {

DESCRIBE(RoundedCornerHelper, Component) {
    FIELDS(images, padding, scaleMultiplier);
    METHOD(OnUpdatePixelMultiplier);
}

DESCRIBE(RectMask2DWebFix, Component) {}

void RoundedCornerHelper::OnUpdatePixelMultiplier() {
    for (const auto& image : images) {
        if (!image || !image->sprite()) continue;
        // Padding 16 on a sprite 64 wide gives 1.25, and a scaleMultiplier of 2 makes it 2.5;
        // values under 1 count as 1.
        const float multiplier = padding / image->sprite()->rect.width + 1;
        image->setPixelsPerUnitMultiplier(multiplier * float(std::max(scaleMultiplier, 1)));
    }
}

void RectMask2DWebFix::onStart() {
    ShaderGlobals::keywords().enable("ALWAYS_CLIP");
}

} // namespace tidelark
