// Writes a number into a label: plain, abbreviated or as a percentage, with a picture before or after it. A change of
// language writes the last number again, in the separators of the new one.
#pragma once

#include "core/localization/translate.h"
#include "engine/scene/component.h"

namespace tidelark {

class Label;

class NumericLabelFormatter : public Component, public ILocalization {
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
    void localizeText() override;

private:
    std::string numberText(float value) const;

    bool _shown = false;
};

} // namespace tidelark
