// Colours with straight alpha, in gamma (sRGB) space unless converted.
#pragma once

#include "engine/math/scalar.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tidelark {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static const Color white, black, clear, gray, red, green, blue, yellow;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color linear() const;
    Color gamma() const;
    Vector4 toVector() const { return {r, g, b, a}; }
    static Color fromVector(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

    bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline constexpr Color Color::white{1, 1, 1}, Color::black{0, 0, 0}, Color::clear{0, 0, 0, 0},
    Color::gray{0.5f, 0.5f, 0.5f}, Color::red{1, 0, 0}, Color::green{0, 1, 0}, Color::blue{0, 0, 1},
    Color::yellow{1, 1, 0};

/// Eight bits a channel, in the order of RGBA8 pixels. Converts to and from Color implicitly.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    constexpr Color32(Color color) : r(toByte(color.r)), g(toByte(color.g)), b(toByte(color.b)), a(toByte(color.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t toByte(float channel) {
        // Adding a half rounds correctly here, where the channel is positive; std::lround is not constexpr.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return channel > 0 ? std::uint8_t(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
    }
};

constexpr Color lerpUnclamped(Color from, Color to, float t) {
    return from + (to - from) * t;
}
constexpr Color lerp(Color from, Color to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}

float gammaToLinear(float channel);
float linearToGamma(float channel);

/// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic HTML name such as "red".
std::optional<Color> parseHtmlColor(std::string_view text);
/// "#RRGGBB", or "#RRGGBBAA" when the colour is not opaque.
std::string toHtmlColor(Color32 color);

} // namespace tidelark
