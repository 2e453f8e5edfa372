// Small adjustments to how interface images are drawn.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class Image;

/// Makes the corners of sliced images follow those of a larger one that lies `padding` further out.
class RoundedCornerHelper : public Component {
public:
    std::vector<Handle<Image>> images;
    float padding = 0;
    int scaleMultiplier = 1;

    void OnUpdatePixelMultiplier();

    void onEnable() override { OnUpdatePixelMultiplier(); }
};

/// Has every interface shader apply its clips, also the variant that is made to skip them.
class RectMask2DWebFix : public Component {
public:
    void onStart() override;
};

} // namespace tidelark
