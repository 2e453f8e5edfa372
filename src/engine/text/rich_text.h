// Reads the tags in a label's text: <b>, <i>, <sup>, <color=#hex>, <#hex>, <size=40>, <size=80%>, <br>,
// <sprite=2> and <sprite name="star">. Case does not matter, and anything else between angle brackets is plain text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tidelark {

struct CharacterStyle {
    bool bold = false;
    bool italic = false;
    bool superscript = false;
    /// Relative to the label's size.
    float scale = 1;
    /// 0xRRGGBBAA. Without one the character has the label's colour.
    std::optional<std::uint32_t> color;
    /// An index into `RichText::sprites`, when the character is a picture.
    int sprite = -1;

    bool operator==(const CharacterStyle&) const = default;
};

struct RichText {
    /// A picture counts as one character, U+FFFC.
    std::u32string characters;
    std::vector<CharacterStyle> styles;
    /// Each picture's name or number, in lower case.
    std::vector<std::string> sprites;

    /// `fontSize` is what an absolute <size> is measured against.
    static RichText parse(std::string_view markup, float fontSize);
    /// Takes the text as it stands, tags and all.
    static RichText literal(std::string_view text);

    /// The characters without the pictures.
    std::string plainText() const;
};

} // namespace tidelark
