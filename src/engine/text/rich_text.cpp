/*
 * Turns markup into a row of characters with one style for each, so that later steps need not know
 * about tags. MarkupReader walks the text once, and applyTag either changes the state that append
 * copies into the next characters or refuses the tag, which then stays in the text. Colours and
 * sizes nest on stacks; bold, italic and superscript are plain switches, so one closing tag ends
 * them however often they were opened.
 */
#include "engine/text/rich_text.h"

#include "engine/strings/utf8.h"

#include <algorithm>
#include <charconv>

namespace tidelark {
namespace {

constexpr char32_t pictureCharacter = U'\uFFFC';
constexpr std::size_t longestTag = 96;
constexpr float largestScale = 8;

std::string_view unquoted(std::string_view value) {
    // Two characters are needed at least, or a lone quote would count as both its own beginning
    // and end.
    const bool quoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<std::uint32_t> parseColor(std::string_view value) {
    static constexpr std::pair<std::string_view, std::uint32_t> named[] = {
        {"white", 0xFFFFFFFF}, {"black", 0x000000FF},  {"red", 0xFF6B57FF},    {"green", 0x7BE05AFF},
        {"blue", 0x3FA7FFFF},  {"yellow", 0xFFDD6BFF}, {"orange", 0xF5A31AFF},
    };
    for (const auto& [name, color] : named)
        if (value == name) return color;
    if (!value.starts_with('#')) return std::nullopt;

    std::string digits;
    // The short forms have each digit doubled: #f80 becomes ff8800 and then ff8800ff, with full
    // alpha added below. Anything that does not come to eight hex digits is refused.
    for (const char digit : value.substr(1)) digits.append(value.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";
    std::uint32_t color = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, color, 16).ptr != end) return std::nullopt;
    return color;
}

std::optional<float> parseScale(std::string_view value, float fontSize) {
    const bool relative = value.starts_with('+') || value.starts_with('-');
    // from_chars takes a minus sign but not a plus, so only the plus is removed.
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0;
    const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    const std::string_view unit(rest, value.data() + value.size());
    if (error != std::errc() || (!unit.empty() && unit != "%")) return std::nullopt;

    // With a font size of 40, "20" gives 0.5, "80%" gives 0.8, "+20" gives 1.5 and "-50%" gives
    // 0.5.
    const float scale = (relative ? 1.0f : 0.0f) + number / (unit.empty() ? fontSize : 100.0f);
    // Written as a negation so that NaN is refused along with zero and negative scales.
    if (!(scale > 0)) return std::nullopt;
    return std::min(scale, largestScale);
}

class MarkupReader {
public:
    explicit MarkupReader(float fontSize) : _fontSize(fontSize) {}

    RichText read(std::u32string_view markup) && {
        for (std::size_t i = 0; i < markup.size(); ++i) {
            // The closing bracket has to lie within longestTag characters, counted from the
            // opening one, which bounds the search at each bracket.
            const std::size_t length = markup[i] == U'<' ? markup.substr(i, longestTag).find(U'>') : markup.npos;
            // On success i lands on the closing bracket and the loop steps past it. On failure
            // just the opening bracket is kept and reading goes on behind it, so in "3 < 4 <b>"
            // the first bracket is shown and the bold tag still works.
            if (length != markup.npos && applyTag(lowerCase(markup.substr(i + 1, length - 1)))) i += length;
            else append(markup[i]);
        }
        return std::move(_text);
    }

private:
    static std::string lowerCase(std::u32string_view tag) {
        std::string text = toUtf8(tag);
        // Changing bytes in place is sound in UTF-8, since no byte of a longer sequence falls
        // between A and Z.
        for (char& c : text)
            if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
        return text;
    }

    template <class T>
    static bool push(std::vector<T>& stack, std::optional<T> value) {
        // A value that could not be parsed makes the whole tag count as plain text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool pop(std::vector<T>& stack) {
        // A closing tag without an opening one changes nothing but is still swallowed.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    bool applyTag(std::string_view tag) {
        if (tag == "/color") return pop(_colors);
        if (tag == "/size") return pop(_scales);
        if (tag.starts_with('#')) return push(_colors, parseColor(tag));

        if (const std::size_t equals = tag.find('='); equals != tag.npos) {
            const std::string_view name = tag.substr(0, equals);
            const std::string_view value = unquoted(tag.substr(equals + 1));
            if (name == "color") return push(_colors, parseColor(value));
            if (name == "size") return push(_scales, parseScale(value, _fontSize));
            if (name != "sprite" && name != "sprite name" && name != "sprite index") return false;
            appendSprite(value);
            return true;
        }

        const bool opens = !tag.starts_with('/');
        const std::string_view name = opens ? tag : tag.substr(1);
        if (name == "b") _style.bold = opens;
        else if (name == "i") _style.italic = opens;
        else if (name == "sup") _style.superscript = opens;
        else if (tag == "br") append(U'\n');
        else return false;
        return true;
    }

    void append(char32_t character) {
        // Characters and styles grow together here; the index of one is the index of the other.
        CharacterStyle& style = _text.styles.emplace_back(_style);
        if (!_colors.empty()) style.color = _colors.back();
        if (!_scales.empty()) style.scale = _scales.back();
        _text.characters += character;
    }

    void appendSprite(std::string_view name) {
        // The tag is still taken as read, so a sprite without a name leaves nothing behind.
        if (name.empty()) return;
        append(pictureCharacter);
        _text.styles.back().sprite = int(_text.sprites.size());
        _text.sprites.emplace_back(name);
    }

    float _fontSize;
    RichText _text;
    CharacterStyle _style;
    std::vector<std::uint32_t> _colors;
    std::vector<float> _scales;
};

} // namespace

RichText RichText::parse(std::string_view markup, float fontSize) {
    return MarkupReader(fontSize).read(toCodePoints(markup));
}

RichText RichText::literal(std::string_view text) {
    RichText result{.characters = toCodePoints(text)};
    result.styles.resize(result.characters.size());
    return result;
}

std::string RichText::plainText() const {
    std::u32string letters = characters;
    std::erase(letters, pictureCharacter);
    return toUtf8(letters);
}

} // namespace tidelark
