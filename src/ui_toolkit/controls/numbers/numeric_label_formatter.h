// Writes a number into a label: plain, abbreviated or as a percentage, with a picture before or after it.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class Label;

class NumericLabelFormatter : public Component {
public:
    enum class formatOptions {
        none,
        abbreviateLargeValues,
        percentageNoDecimals,
        percentageWithOneDecimal,
        percentageWithTwoDecimals,
    };
    enum class inlineSpriteOptions { noSprite, spriteBeforeText, spriteAfterText };

    formatOptions format = formatOptions::abbreviateLargeValues;
    /// That of its node when empty.
    Handle<Label> label;
    inlineSpriteOptions spritePlacement = inlineSpriteOptions::noSprite;
    int glyphSpriteNumber = 0;
    /// The last value shown.
    float testValue = 0;

    void UpdateValue(float value);

private:
    std::string numberText(float value) const;
};

} // namespace tidelark
