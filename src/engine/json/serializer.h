// Described records, and containers of them, to and from JSON. Safe on workers. See docs/json.md.
//
//     const auto user = fromJsonText<Ref<User>>(text);
//     const std::string saved = toJsonText(settings);
//
// Failures throw JsonError, naming the place: "User.rods[2].level: expected a whole number, found text".
#pragma once

#include "engine/describe/type_of.h"
#include "engine/json/json_options.h"

namespace tidelark {

void readJson(const Json& json, const Type& type, void* value, const JsonOptions& options = {});
/// Takes the JSON apart: its text and Json members are moved into the value rather than copied.
void readJson(Json&& json, const Type& type, void* value, const JsonOptions& options = {});
Json writeJson(const Type& type, const void* value, const JsonOptions& options = {});

/// Members that `json` lacks keep their values.
template <class T>
void readJson(const Json& json, T& value, const JsonOptions& options = {}) {
    readJson(json, typeOf<T>(), &value, options);
}

template <class T>
void readJson(Json&& json, T& value, const JsonOptions& options = {}) {
    readJson(std::move(json), typeOf<T>(), &value, options);
}

/// A JSON null gives a default T, which for a Ref or an optional is the empty one. A Json given away is taken
/// apart, which spares copying what it holds.
template <class T>
T fromJson(const Json& json, const JsonOptions& options = {}) {
    T value{};
    readJson(json, value, options);
    return value;
}

template <class T>
T fromJson(Json&& json, const JsonOptions& options = {}) {
    T value{};
    readJson(std::move(json), value, options);
    return value;
}

template <class T>
T fromJsonText(std::string_view text, const JsonOptions& options = {}) {
    return fromJson<T>(Json::parse(text), options);
}

/// An object is written as its own class, even through a reference to its base.
template <class T>
Json toJson(const T& value, const JsonOptions& options = {}) {
    if constexpr (std::is_polymorphic_v<T>)
        return writeJson(Type::of(typeid(value)), dynamic_cast<const void*>(&value), options);
    else return writeJson(typeOf<T>(), &value, options);
}

template <class T>
std::string toJsonText(const T& value, const JsonOptions& options = {}) {
    return toJson(value, options).toString(options.layout);
}

} // namespace tidelark
