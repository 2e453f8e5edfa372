/*
 * Converts YAML values into the types that recipes use and checks the names of their settings. The
 * `read` overloads are picked by a member's type, and the templates for lists, optionals and whole
 * structs call back into them. Values of the wrong form are reported through the YAML node at
 * fault.
 */
#include "tools/art/kit/recipe.h"

#include <charconv>

namespace tidelark::art {
namespace {

Rgba readColor(const Yaml& yaml) {
    const std::string digits = yaml.text().size() == 7 ? yaml.text() + "FF" : yaml.text();
    const char* const end = digits.data() + digits.size();
    uint32_t value = 0;
    // from_chars must reach the end, so a stray letter after valid digits is refused too.
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(digits.data() + 1, end, value, 16).ptr != end)
        yaml.fail("expected a colour such as \"#2EC4D6\"");
    // "#2EC4D6" is read as 2EC4D6FF: the upper 24 bits are the colour and the last byte, 255, is
    // full alpha.
    return {rgb(value >> 8), share(static_cast<int>(value & 0xFF), 255)};
}

template <typename Vector>
Vector readNumbers(const Yaml& yaml) {
    Vector vector;
    if (yaml.size() != Vector::length()) yaml.fail("expected " + std::to_string(Vector::length()) + " numbers");
    for (int i = 0; i < Vector::length(); ++i) vector[i] = yaml.at(i).number();
    return vector;
}

} // namespace

void read(const Yaml& yaml, bool& value) {
    value = yaml.boolean();
}
void read(const Yaml& yaml, int& value) {
    value = static_cast<int>(yaml.integer());
}
void read(const Yaml& yaml, float& value) {
    value = yaml.number();
}
void read(const Yaml& yaml, std::string& value) {
    value = yaml.text();
}
void read(const Yaml& yaml, Vector2& value) {
    value = readNumbers<Vector2>(yaml);
}
void read(const Yaml& yaml, Vector3& value) {
    // A colour with eight digits is accepted here, but its alpha is dropped.
    value = yaml.isList() ? readNumbers<Vector3>(yaml) : Rgb(readColor(yaml));
}
void read(const Yaml& yaml, Vector4& value) {
    value = yaml.isList() ? readNumbers<Vector4>(yaml) : readColor(yaml);
}

std::vector<std::string> checkedSettingNames(const Yaml& yaml, std::string_view names) {
    // Starts with one empty name that letters are added to; each comma opens the next. The order
    // is kept, as readSettings walks names and members side by side.
    std::vector<std::string> known(1);
    for (const char letter : names) {
        if (letter == ',') known.emplace_back();
        else if (letter != ' ') known.back() += letter;
    }
    if (!yaml.isMap()) yaml.fail("expected a map of settings");
    for (const Yaml& setting : yaml)
        if (std::ranges::find(known, setting.key) == known.end()) setting.failUnknown("setting", setting.key, known);
    return known;
}

} // namespace tidelark::art
