// Compact, pure-ASCII JSON for plain values, lists and maps, as the analytics backend reads it.
// The game's own protocol uses engine/json.
#pragma once

#include "engine/describe/enums.h"

#include <optional>
#include <ranges>
#include <string>
#include <variant>

namespace tidelark::Tarsel::Json {

std::string quotedText(std::string_view text);
/// With 15 significant digits, or 17 where fewer would read back as another number; for a float, 7 or 9.
std::string realText(double number);
std::string realText(float number);

template <class T>
std::string Serialize(const T& obj) {
    if constexpr (std::same_as<T, std::nullptr_t> || std::same_as<T, std::monostate>) {
        return "null";
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return quotedText(obj);
    } else if constexpr (std::same_as<T, bool>) {
        return obj ? "true" : "false";
    } else if constexpr (std::same_as<T, char>) {
        return quotedText({&obj, 1});
    } else if constexpr (std::integral<T>) {
        return std::to_string(obj);
    } else if constexpr (std::floating_point<T>) {
        return realText(obj);
    } else if constexpr (std::is_enum_v<T>) {
        return quotedText(enumName(obj));
    } else if constexpr (requires { obj.has_value(); }) {
        return obj ? Serialize(*obj) : "null";
    } else if constexpr (requires { obj.valueless_by_exception(); }) {
        return std::visit([](const auto& held) { return Serialize(held); }, obj);
    } else if constexpr (requires { typename T::mapped_type; }) {
        std::string members;
        for (const auto& [key, value] : obj)
            members += (members.empty() ? "" : ",") + quotedText(fmt::to_string(key)) + ":" + Serialize(value);
        return "{" + members + "}";
    } else if constexpr (std::ranges::range<T>) {
        std::string elements;
        for (const auto& element : obj) elements += (elements.empty() ? "" : ",") + Serialize(element);
        return "[" + elements + "]";
    } else {
        return quotedText(fmt::to_string(obj));
    }
}

} // namespace tidelark::Tarsel::Json
