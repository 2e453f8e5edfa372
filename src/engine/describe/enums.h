// The names of a described enumeration's values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace tidelark {
namespace detail {
std::string enumName(const std::type_info& type, int64_t value);
std::optional<int64_t> parseEnum(const std::type_info& type, std::string_view name);
std::vector<int64_t> enumValues(const std::type_info& type);
} // namespace detail

/// The number, for a value that has no name.
template <class E>
    requires std::is_enum_v<E>
std::string enumName(E value) {
    return detail::enumName(typeid(E), int64_t(value));
}

/// Case-sensitive.
template <class E>
std::optional<E> parseEnum(std::string_view name) {
    const auto value = detail::parseEnum(typeid(E), name);
    return value ? std::optional(E(*value)) : std::nullopt;
}

template <class E>
std::vector<E> enumValues() {
    std::vector<E> values;
    for (const int64_t value : detail::enumValues(typeid(E))) values.push_back(E(value));
    return values;
}

} // namespace tidelark
