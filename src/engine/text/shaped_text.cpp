/*
 * Turns styled characters into glyphs in three passes. ICU first marks where lines may end and
 * which way each character reads; then neighbours with equal properties are gathered into runs,
 * and each run is shaped as a whole. Results are kept per character, and glyphs point back to
 * their character by index, so the number and order of characters must not change once shape has
 * begun.
 */
#include "engine/text/shaped_text.h"

#include "platform/errors.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>

namespace tidelark {
namespace {

constexpr float superscriptScale = 0.6f;
constexpr float spriteMargin = 0.03f;

/// The text as ICU reads it, and the character that each of its units belongs to.
struct Utf16Text {
    std::u16string units;
    std::vector<std::uint32_t> characterAt;

    explicit Utf16Text(std::u32string_view characters) {
        for (std::uint32_t i = 0; i < characters.size(); ++i) {
            if (U_IS_BMP(characters[i])) units += char16_t(characters[i]);
            else units += {char16_t(U16_LEAD(characters[i])), char16_t(U16_TRAIL(characters[i]))};
            // Gives the units just added the index i: a character outside the basic plane adds two
            // entries, any other adds one.
            characterAt.resize(units.size(), i);
        }
    }
};

void findLineBreaks(const Utf16Text& text, std::vector<ShapedCharacter>& characters) {
    UErrorCode status = U_ZERO_ERROR;
    // Opened on the first call and then reused, as each call gives it a new text.
    static const icu::LocalUBreakIteratorPointer iterator(ubrk_open(UBRK_LINE, "en", nullptr, 0, &status));
    if (iterator.isNull()) throw Exception("ICU has no line breaking rules");

    UBreakIterator* breaks = iterator.getAlias();
    ubrk_setText(breaks, text.units.data(), int(text.units.size()), &status);
    for (int end = ubrk_next(breaks); end != UBRK_DONE; end = ubrk_next(breaks)) {
        const bool required = ubrk_getRuleStatus(breaks) >= UBRK_LINE_HARD;
        // A boundary lies after the unit before it, so the mark belongs to the character of unit
        // end - 1. In "a b" the boundary at 2 marks the space.
        characters[text.characterAt[end - 1]].breakAfter = required ? LineBreak::Required : LineBreak::Allowed;
    }
}

void findLevels(const Utf16Text& text, std::optional<TextDirection> direction,
                std::vector<ShapedCharacter>& characters) {
    constexpr char16_t firstRightToLeftUnit = 0x0590;
    // Text without a unit from the right-to-left scripts keeps level 0 and skips the bidirectional
    // algorithm. The maximum needs at least one unit, which shape ensures by returning early for
    // empty text.
    if (direction != TextDirection::RightToLeft && std::ranges::max(text.units) < firstRightToLeftUnit) return;

    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    const UBiDiLevel base = direction ? UBiDiLevel(*direction == TextDirection::RightToLeft) : UBIDI_DEFAULT_LTR;
    ubidi_setPara(bidi.getAlias(), text.units.data(), int(text.units.size()), base, nullptr, &status);
    for (std::size_t i = 0; i < text.units.size(); ++i)
        characters[text.characterAt[i]].level = ubidi_getLevelAt(bidi.getAlias(), int(i));
}

/// What the characters of one call to the shaper have in common.
struct Run {
    const Font* font = nullptr;
    UScriptCode script = USCRIPT_COMMON;
    std::uint8_t level = 0;
    float scale = 1;
    float rise = 0;

    // Colour and italics are not part of a run, so changing them within a word does not break up
    // its shaping.
    bool operator==(const Run&) const = default;
};

Run runOf(const ShapedText& shaped, std::size_t index, const Run& previous) {
    const char32_t character = shaped.text.characters[index];
    const CharacterStyle& style = shaped.text.styles[index];
    UErrorCode status = U_ZERO_ERROR;
    Run run{.script = uscript_getScript(UChar32(character), &status),
            .level = shaped.characters[index].level,
            .scale = style.scale};
    if (style.superscript) {
        run.scale *= superscriptScale;
        // Lifts the small capitals until their tops meet those of the full-sized ones: at scale 1
        // they are 0.6 high and rise by 0.4 of the capital height.
        run.rise = (style.scale - run.scale) * Font::capHeight;
    }
    // A combining mark stays in the font of its base where that font has it, so that both are
    // shaped together. This has to be decided before the script is replaced below.
    if (run.script == USCRIPT_INHERITED && previous.font && previous.font->has(character)) run.font = previous.font;
    else if (style.sprite < 0)
        run.font = &Font::forCharacter(character, style.bold ? FontWeight::ExtraBold : shaped.weight);
    // Spaces, digits and punctuation belong to no script of their own and take the one before
    // them, so "one, two" is not split at the comma.
    if (run.script <= USCRIPT_INHERITED) run.script = previous.script;
    return run;
}

std::vector<FontGlyph> glyphsOf(const ShapedText& shaped, const Run& run, std::size_t begin, std::size_t end) {
    if (run.font) {
        const auto direction = run.level % 2 ? TextDirection::RightToLeft : TextDirection::LeftToRight;
        return run.font->shape(shaped.text.characters, begin, end, direction);
    }
    std::vector<FontGlyph> pictures;
    for (auto i = std::uint32_t(begin); i < end; ++i) {
        // A picture takes 1.12 ems and a margin of 0.03 on either side, 1.18 in all, before the
        // run's scale.
        pictures.push_back({.character = i,
                            .advance = ShapedText::spriteSize + 2 * spriteMargin,
                            .offset = {spriteMargin, (Font::capHeight - ShapedText::spriteSize) / 2}});
    }
    return pictures;
}

void shapeRun(ShapedText& shaped, const Run& run, std::size_t begin, std::size_t end) {
    for (FontGlyph glyph : glyphsOf(shaped, run, begin, end)) {
        // A line feed, for one, keeps its place among the characters but gets no glyph and no
        // width.
        if (u_iscntrl(UChar32(shaped.text.characters[glyph.character]))) continue;
        glyph.advance *= run.scale;
        // The rise is already in the label's ems, so it is added after scaling.
        glyph.offset = glyph.offset * run.scale + Vector2(0, run.rise);

        ShapedCharacter& character = shaped.characters[glyph.character];
        // The first glyph fixes where the character's glyphs start; the count describes them
        // rightly as long as they arrive one after another.
        if (character.glyphCount++ == 0) character.firstGlyph = std::uint32_t(shaped.glyphs.size());
        character.advance += glyph.advance;
        shaped.glyphs.push_back({glyph, run.font, run.scale});
    }
}

} // namespace

ShapedText ShapedText::shape(RichText text, FontWeight weight, std::optional<TextDirection> direction) {
    ShapedText shaped{.text = std::move(text), .weight = weight};
    const std::size_t count = shaped.text.characters.size();
    if (count == 0) return shaped;

    // A tab is a control character, which shapeRun would leave without width. Replacing it one for
    // one keeps the styles aligned.
    std::ranges::replace(shaped.text.characters, U'\t', U' ');
    for (const char32_t character : shaped.text.characters)
        shaped.characters.push_back({.blank = u_isUWhiteSpace(UChar32(character)) || u_iscntrl(UChar32(character))});
    const Utf16Text utf16(shaped.text.characters);
    findLineBreaks(utf16, shaped.characters);
    findLevels(utf16, direction, shaped.characters);

    Run run = runOf(shaped, 0, {});
    std::size_t begin = 0;
    for (std::size_t i = 1; i < count; ++i) {
        const Run next = runOf(shaped, i, run);
        // A run grows until a character differs. An x followed by a superscript 2 gives the runs 0
        // to 1 and 1 to 2, the last one shaped after the loop.
        if (next == run) continue;
        shapeRun(shaped, run, begin, i);
        run = next;
        begin = i;
    }
    shapeRun(shaped, run, begin, count);
    return shaped;
}

} // namespace tidelark
