#include "core_extras/json_writer.h"

#include "engine/strings/utf8.h"

#include <charconv>
#include <cmath>

namespace tidelark::Tarsel::Json {
namespace {

std::string escaped(char16_t unit) {
    switch (unit) {
    case '"': return R"(\")";
    case '\\': return R"(\\)";
    case '\b': return R"(\b)";
    case '\t': return R"(\t)";
    case '\n': return R"(\n)";
    case '\f': return R"(\f)";
    case '\r': return R"(\r)";
    default: return unit >= ' ' && unit <= '~' ? std::string(1, char(unit)) : fmt::format("\\u{:04x}", int(unit));
    }
}

template <class Real>
std::string exactText(Real number, int usualDigits, int exactDigits) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // The short form is kept only if it parses back to the same number. The double 0.1 stays
    // "0.1", but 0.1 + 0.2 reads back from "0.3" as another number, so it is written as
    // 0.30000000000000004.
    const auto text = fmt::format("{:.{}G}", number, usualDigits);
    Real readBack = 0;
    std::from_chars(text.data(), text.data() + text.size(), readBack);
    return readBack == number ? text : fmt::format("{:.{}G}", number, exactDigits);
}

} // namespace

std::string quotedText(std::string_view text) {
    std::string json = "\"";
    for (const char16_t unit : toUtf16(text)) json += escaped(unit);
    return json + "\"";
}

std::string realText(double number) {
    return exactText(number, 15, 17);
}

std::string realText(float number) {
    return exactText(number, 7, 9);
}

} // namespace tidelark::Tarsel::Json
