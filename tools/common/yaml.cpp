/*
 * Gives typed access to a parsed document and turns mismatches into a SourceError with the value's
 * place. The getters for numbers and booleans rest on the try forms, which answer with an empty
 * optional, and toJson uses the same forms to choose how a scalar is written. Lookups by name go
 * through find, a linear search of items, which keep their written order.
 */
#include "tools/common/yaml.h"

#include "tools/common/spelling.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tidelark {
namespace {

template <class Number>
std::optional<Number> parseWhole(const Yaml& value) {
    // The whole scalar has to parse: "12px", "+5" and a value out of the type's range give
    // nothing, and a quoted "12" stays text.
    if (!value.isScalar() || value.quoted) return std::nullopt;
    const char* last = value.scalar.data() + value.scalar.size();
    Number number{};
    const auto [end, error] = std::from_chars(value.scalar.data(), last, number);
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

void appendQuoted(std::string& json, std::string_view text) {
    json += '"';
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') json += {'\\', letter};
        else if (uint8_t(letter) < 0x20) json += fmt::format("\\u{:04x}", int(letter));
        else json += letter;
    }
    json += '"';
}

void appendScalar(std::string& json, const Yaml& value) {
    // Integers are tried first, since a large one would lose digits as a double. A quoted "12" or
    // "true" fails all three tests and is written as a string.
    if (const auto integer = value.tryInteger()) json += fmt::to_string(*integer);
    else if (const auto number = value.tryNumber()) json += fmt::to_string(*number);
    else if (value.tryBoolean()) json += value.scalar;
    else appendQuoted(json, value.scalar);
}

void appendJson(std::string& json, const Yaml& value) {
    if (value.isNull()) return void(json += "null");
    if (value.isScalar()) return appendScalar(json, value);
    json += value.isMap() ? '{' : '[';
    for (const Yaml& item : value) {
        // Only the first item has the address of the array's start, so the loop has to go by
        // reference.
        if (&item != value.items.data()) json += ',';
        if (value.isMap()) {
            appendQuoted(json, item.key);
            json += ':';
        }
        appendJson(json, item);
    }
    json += value.isMap() ? '}' : ']';
}

[[noreturn]] void failExpected(const Yaml& value, std::string_view expected) {
    const std::string found = value.isNull()     ? "nothing"
                              : value.isScalar() ? "'" + value.scalar + "'"
                              : value.isList()   ? "a list"
                                                 : "a map";
    // Reads, for example, "expected a number for width, found 'wide'".
    value.fail(fmt::format("expected {}{}, found {}", expected, value.key.empty() ? "" : " for " + value.key, found));
}

} // namespace

const Yaml* Yaml::find(std::string_view name) const {
    if (!isMap()) return nullptr;
    const auto found = std::ranges::find(items, name, &Yaml::key);
    return found == items.end() ? nullptr : &*found;
}

Yaml* Yaml::find(std::string_view name) {
    return const_cast<Yaml*>(std::as_const(*this).find(name));
}

const Yaml& Yaml::operator[](std::string_view name) const {
    // One shared null value without a file or members, so lookups can be chained: doc["a"]["b"] is
    // null when "a" is missing.
    static const Yaml missing;
    const Yaml* member = find(name);
    return member ? *member : missing;
}

const Yaml& Yaml::at(std::string_view name) const {
    const Yaml* member = find(name);
    // Reports the map's own place, as the missing member has none.
    if (!member) fail(fmt::format("'{}' is missing", name));
    return *member;
}

const Yaml& Yaml::at(size_t index) const {
    if (index >= items.size()) failExpected(*this, fmt::format("at least {} elements", index + 1));
    return items[index];
}

Yaml& Yaml::set(std::string name, Yaml value) {
    kind = Kind::Map;
    value.key = std::move(name);
    // The old member is overwritten where it stands, so the order is kept. A new one may make
    // items grow, which invalidates references to members handed out before.
    if (Yaml* member = find(value.key)) return *member = std::move(value);
    return items.emplace_back(std::move(value));
}

std::optional<Yaml> Yaml::take(std::string_view name) {
    Yaml* member = find(name);
    if (!member) return std::nullopt;
    // Moved out first, because erase shifts the later members down over it.
    Yaml taken = std::move(*member);
    items.erase(items.begin() + (member - items.data()));
    return taken;
}

const std::string& Yaml::text() const {
    if (!isScalar()) failExpected(*this, "text");
    return scalar;
}

float Yaml::number() const {
    const auto value = tryNumber();
    if (!value) failExpected(*this, "a number");
    return float(*value);
}

int64_t Yaml::integer() const {
    const auto value = tryInteger();
    if (!value) failExpected(*this, "a whole number");
    return *value;
}

bool Yaml::boolean() const {
    const auto value = tryBoolean();
    if (!value) failExpected(*this, "true or false");
    return *value;
}

std::vector<float> Yaml::numbers() const {
    if (!isList()) failExpected(*this, "a list of numbers");
    std::vector<float> values;
    values.reserve(items.size());
    for (const Yaml& item : items) values.push_back(item.number());
    return values;
}

std::optional<double> Yaml::tryNumber() const {
    const auto value = parseWhole<double>(*this);
    // from_chars accepts "inf" and "nan". They are refused here, so toJson writes them as strings,
    // JSON having no such numbers.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int64_t> Yaml::tryInteger() const {
    return parseWhole<int64_t>(*this);
}

std::optional<bool> Yaml::tryBoolean() const {
    if (!isScalar() || quoted || (scalar != "true" && scalar != "false")) return std::nullopt;
    return scalar == "true";
}

void Yaml::allowOnly(std::initializer_list<std::string_view> names) const {
    // Null passes, so a section left empty counts as one without settings.
    if (!isMap() && !isNull()) failExpected(*this, "a map");
    for (const Yaml& member : items) {
        if (std::ranges::find(names, member.key) != names.end()) continue;
        member.failUnknown("setting", member.key, std::vector<std::string>(names.begin(), names.end()));
    }
}

Yaml Yaml::derived(Kind newKind, std::string newScalar) const {
    // The key is not carried over, and the scalar counts as unquoted, so a derived "12" reads as a
    // number.
    return {.kind = newKind, .line = line, .file = file, .scalar = std::move(newScalar)};
}

std::string Yaml::toJson() const {
    std::string json;
    appendJson(json, *this);
    return json;
}

std::string Yaml::place() const {
    return file ? fmt::format("{}:{}", *file, line) : "(a missing value)";
}

void Yaml::fail(std::string_view message) const {
    throw SourceError(fmt::format("{}: {}", place(), message));
}

void Yaml::failUnknown(std::string_view what, std::string_view name, std::span<const std::string> known) const {
    fail(fmt::format("unknown {} '{}'{}", what, name, suggestion(name, known)));
}

} // namespace tidelark
