// Reads recipes from YAML into plain structs, and refuses settings that the struct does not have.
//
//     RECIPE(EyeRecipe, along, radius, iris)
//     const auto eye = recipeFrom<EyeRecipe>(yaml);
#pragma once

#include "tools/art/kit/image.h"
#include "tools/common/yaml.h"

#include <optional>

namespace tidelark::art {

void read(const Yaml& yaml, bool& value);
void read(const Yaml& yaml, int& value);
void read(const Yaml& yaml, float& value);
void read(const Yaml& yaml, std::string& value);
void read(const Yaml& yaml, Vector2& value);
/// A list of numbers, or a colour as "#RRGGBB" or "#RRGGBBAA".
void read(const Yaml& yaml, Vector3& value);
void read(const Yaml& yaml, Vector4& value);

template <typename T>
void read(const Yaml& yaml, std::optional<T>& value) {
    read(yaml, value.emplace());
}

template <typename T>
void read(const Yaml& yaml, std::vector<T>& values) {
    if (!yaml.isList()) yaml.fail("expected a list");
    values.clear();
    for (const Yaml& item : yaml) read(item, values.emplace_back());
}

/// `names` are the enumerators in their order.
template <typename Enum>
void readChoice(const Yaml& yaml, Enum& value, const std::vector<std::string>& names) {
    const auto found = std::ranges::find(names, yaml.text());
    if (found == names.end()) yaml.failUnknown("choice", yaml.text(), names);
    value = static_cast<Enum>(found - names.begin());
}

/// Splits "along, radius, iris" and fails on a setting of `yaml` that is not among them.
std::vector<std::string> checkedSettingNames(const Yaml& yaml, std::string_view names);

/// A setting that is left out keeps the value it has.
template <typename... Members>
void readSettings(const Yaml& yaml, std::string_view names, Members&... members) {
    const std::vector<std::string> known = checkedSettingNames(yaml, names);
    auto name = known.begin();
    const auto readNext = [&](auto& member) {
        if (const Yaml* given = yaml.find(*name++)) read(*given, member);
    };
    (readNext(members), ...);
}

/// Defines how a struct is read. All of its members are named, in their order.
#define RECIPE(Type, ...)                                                                                              \
    void read(const Yaml& yaml, Type& recipe) {                                                                        \
        auto& [__VA_ARGS__] = recipe;                                                                                  \
        readSettings(yaml, #__VA_ARGS__, __VA_ARGS__);                                                                 \
    }

template <typename Recipe>
Recipe recipeFrom(const Yaml& yaml) {
    Recipe recipe;
    read(yaml, recipe);
    return recipe;
}

} // namespace tidelark::art
