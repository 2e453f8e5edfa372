/*
 * Builds the text in two steps, the number first and the sprite tag second, then writes it to the
 * label. The last value is kept with a flag that there was one, so that a change of language can
 * take the same path again.
 */
#include "ui_toolkit/controls/numbers/numeric_label_formatter.h"

#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"

namespace tidelark {

DESCRIBE_ENUM(NumericLabelFormatter::formatOptions, none, abbreviateLargeValues, percentageNoDecimals,
              percentageWithOneDecimal, percentageWithTwoDecimals);
DESCRIBE_ENUM(NumericLabelFormatter::inlineSpriteOptions, noSprite, spriteBeforeText, spriteAfterText);

DESCRIBE(NumericLabelFormatter, Component) {
    FIELDS(format, label, spritePlacement, glyphSpriteNumber);
    METHOD(UpdateValue);
}

namespace {

std::string abbreviated(float value) {
    const Culture& culture = Culture::current();
    if (value >= 1e9f) return formatNumber(value / 1e9f, "N1") + std::string(culture.billions);
    if (value >= 1e6f) return formatNumber(value / 1e6f, "N1") + std::string(culture.millions);
    // Thousands are shortened from ten thousand on: 9,999 stays in full, and 12,345 becomes 12.3
    // with the suffix. Negative values pass all three tests by and are written in full.
    if (value >= 1e4f) return formatNumber(value / 1e3f, "N1") + std::string(culture.thousands);
    return formatNumber(value, "N0");
}

} // namespace

void NumericLabelFormatter::UpdateValue(float value) {
    testValue = value;
    _shown = true;
    std::string text = numberText(value);
    if (spritePlacement != inlineSpriteOptions::noSprite) {
        const size_t at = spritePlacement == inlineSpriteOptions::spriteBeforeText ? 0 : text.size();
        text.insert(at, "<sprite=" + std::to_string(glyphSpriteNumber) + ">");
    }
    if (!label) label = getComponent<Label>();
    label->setText(text);
}

void NumericLabelFormatter::localizeText() {
    // Without the flag, a change of language before the first value would write the initial 0 over
    // the label's text.
    if (_shown) UpdateValue(testValue);
}

std::string NumericLabelFormatter::numberText(float value) const {
    switch (format) {
    case formatOptions::abbreviateLargeValues: return abbreviated(value);
    case formatOptions::percentageNoDecimals: return formatNumber(value, "P0");
    case formatOptions::percentageWithOneDecimal: return formatNumber(value, "P1");
    case formatOptions::percentageWithTwoDecimals: return formatNumber(value, "P2");
    case formatOptions::none: break;
    }
    // The floor comes before the cut to an integer, so -0.5 shows as -1 and not as 0, and 1,234.9
    // as 1,234.
    return formatNumber(truncateToInt64(std::floor(value)), "N0");
}

} // namespace tidelark
