// On a row template of a BelGeneralScrollAdapter: the least size that the row starts with.
#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace tidelark {

enum class BelGeneralLayoutSizeType { NONE, WIDTH, HEIGHT };

class BelGeneralLayoutElement : public Component {
public:
    BelGeneralLayoutSizeType sizeType = BelGeneralLayoutSizeType::NONE;
    float minSize = 0;

    std::optional<float> GetMinWidth() const { return minimumFor(BelGeneralLayoutSizeType::WIDTH); }
    std::optional<float> GetMinHeight() const { return minimumFor(BelGeneralLayoutSizeType::HEIGHT); }

private:
    std::optional<float> minimumFor(BelGeneralLayoutSizeType type) const;
};

} // namespace tidelark
