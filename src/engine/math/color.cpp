/*
 * Turns colours into HTML text and back, and moves channels between gamma and linear space.
 * Parsing sends text that starts with # to the hex reader and looks up everything else in a table
 * of names; both paths yield 8-bit channels that widen to a Color. Text that fits neither gives an
 * empty optional, not an exception.
 */
#include "engine/math/color.h"

#include <fmt/format.h>

#include <charconv>

namespace tidelark {
namespace {

// Names must be lower case, because the lookup folds only the given text. Here "green" is (0, 128,
// 0); Color::green matches "lime".
constexpr std::pair<std::string_view, Color32> namedColors[] = {
    {"white", {255, 255, 255}},  {"black", {0, 0, 0}},      {"gray", {128, 128, 128}}, {"grey", {128, 128, 128}},
    {"silver", {192, 192, 192}}, {"red", {255, 0, 0}},      {"maroon", {128, 0, 0}},   {"orange", {255, 165, 0}},
    {"yellow", {255, 255, 0}},   {"olive", {128, 128, 0}},  {"lime", {0, 255, 0}},     {"green", {0, 128, 0}},
    {"cyan", {0, 255, 255}},     {"teal", {0, 128, 128}},   {"blue", {0, 0, 255}},     {"navy", {0, 0, 128}},
    {"magenta", {255, 0, 255}},  {"purple", {128, 0, 128}}, {"brown", {165, 42, 42}},  {"transparent", {0, 0, 0, 0}},
};

std::optional<Color> parseHex(std::string_view digits) {
    const std::size_t size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8) return {};
    // Short forms spend one digit on a channel, long forms two. Without alpha digits the preset
    // 255 stays.
    const std::size_t width = size <= 4 ? 1 : 2;
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < size / width; ++i) {
        const char* first = digits.data() + i * width;
        // Parsing must consume the full width, which rejects "1g", where it stops after one digit.
        if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) return {};
        // Repeats the digit: 8 becomes 0x88, as 8 * 17 = 136.
        if (width == 1) channels[i] *= 17;
    }
    return Color32(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace

// The straight part near zero also takes negative channels, which would give NaN in the power. For
// example, 0.5 becomes about 0.214.
float gammaToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float linearToGamma(float channel) {
    return channel <= 0.0031308f ? channel * 12.92f : 1.055f * std::pow(channel, 1 / 2.4f) - 0.055f;
}

Color Color::linear() const {
    return {gammaToLinear(r), gammaToLinear(g), gammaToLinear(b), a};
}

Color Color::gamma() const {
    return {linearToGamma(r), linearToGamma(g), linearToGamma(b), a};
}

std::optional<Color> parseHtmlColor(std::string_view text) {
    if (text.starts_with('#')) return parseHex(text.substr(1));
    // Setting bit 0x20 lowers an ASCII capital: R (0x52) becomes r (0x72).
    const auto sameLetter = [](char given, char lower) { return (given | 0x20) == lower; };
    for (const auto& [name, color] : namedColors) {
        if (std::ranges::equal(text, name, sameLetter)) return color;
    }
    return {};
}

std::string toHtmlColor(Color32 color) {
    const std::string opaque = fmt::format("#{:02X}{:02X}{:02X}", color.r, color.g, color.b);
    return color.a == 255 ? opaque : fmt::format("{}{:02X}", opaque, color.a);
}

} // namespace tidelark
