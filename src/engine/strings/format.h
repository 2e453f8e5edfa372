// Numbers as players read them, and patterns that come from data, such as "{0:N0} / {1:N0}".
//
//   formatNumber(1234567, "N0")    1,234,567        formatNumber(0.125f, "P1")         12.5%
//   formatNumber(2.5f, "F2")       2.50             formatNumber(1234.5, "#,###.##")   1,234.5
//   formatNumber(7, "00")          07               formatNumber(0.1f)                 0.1
//
// "D3" pads an integer and "X2" writes it in hexadecimal. Halves round away from zero.
#pragma once

#include "engine/strings/culture.h"
#include "platform/errors.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

namespace tidelark {

struct FormatError : Exception {
    using Exception::Exception;
};

/// A number or a text, kept with its type until a format is applied.
class FormatArgument {
public:
    template <std::integral Integer>
    FormatArgument(Integer value) : _value(std::int64_t(value)) {}
    FormatArgument(bool value) : _value(value ? "True" : "False") {}
    FormatArgument(float value) : _value(value) {}
    FormatArgument(double value) : _value(value) {}
    FormatArgument(std::string text) : _value(std::move(text)) {}
    FormatArgument(std::string_view text) : _value(std::string(text)) {}
    FormatArgument(const char* text) : _value(text) {}

    std::string toString(std::string_view format, const Culture& culture) const;

private:
    std::variant<std::int64_t, float, double, std::string> _value;
};

/// Without a format: the shortest text that reads back as the same number.
inline std::string formatNumber(const FormatArgument& number, std::string_view format = {},
                                const Culture& culture = Culture::current()) {
    return number.toString(format, culture);
}

/// The shortest text in the invariant culture: "0.1", "3", "1E-05".
inline std::string invariantText(const FormatArgument& number) {
    return number.toString({}, Culture::invariant());
}

/// Fills in "{index}" and "{index:format}"; "{{" and "}}" are braces. Throws FormatError on a bad pattern.
std::string formatTextWith(std::string_view pattern, std::span<const FormatArgument> arguments,
                           const Culture& culture = Culture::current());

template <class... Args>
std::string formatText(std::string_view pattern, const Args&... args) {
    return formatTextWith(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
}

} // namespace tidelark
