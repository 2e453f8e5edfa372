/*
 * Holds a JSON value as a tagged union: _kind says which member is alive, and kinds without a
 * member of their own use _integer. Constructors and release() begin and end the life of text,
 * arrays and objects by hand. Lookups with find and [] tolerate absence, while at() and the typed
 * readers throw JsonError.
 */
#include "engine/json/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace tidelark {
namespace {

const Json& missing() {
    static const Json null;
    return null;
}

// Widening 0.1f directly gives about 0.10000000149. Going through its shortest text, "0.1", gives
// the double nearest to 0.1 instead.
double withShortestDigits(float value) {
    char digits[32];
    double widened = value;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, widened);
    return widened;
}

} // namespace

Json::Json(float value) : Json(withShortestDigits(value)) {}
Json::Json(std::string text) : _kind(Kind::String), _string(std::move(text)) {}
Json::Json(std::string_view text) : _kind(Kind::String), _string(text) {}
Json::Json(const char* text) : Json(std::string_view(text)) {}

Json Json::array() {
    return array({});
}

Json Json::array(Elements elements) {
    Json json;
    json._kind = Kind::Array;
    // The new Json holds no Elements yet, so they are constructed in place and not assigned to.
    std::construct_at(&json._elements, std::move(elements));
    return json;
}

Json Json::object() {
    return object({});
}

Json Json::object(Members members) {
    Json json;
    json._kind = Kind::Object;
    std::construct_at(&json._members, std::move(members));
    return json;
}

Json::Json(const Json& other) : _kind(other._kind) {
    switch (_kind) {
    case Kind::Real: _real = other._real; break;
    case Kind::String: std::construct_at(&_string, other._string); break;
    case Kind::Array: std::construct_at(&_elements, other._elements); break;
    case Kind::Object: std::construct_at(&_members, other._members); break;
    default: _integer = other._integer;
    }
}

// The source keeps its _kind and a moved-from member that still has to be destroyed.
Json::Json(Json&& other) noexcept : _kind(other._kind) {
    switch (_kind) {
    case Kind::Real: _real = other._real; break;
    case Kind::String: std::construct_at(&_string, std::move(other._string)); break;
    case Kind::Array: std::construct_at(&_elements, std::move(other._elements)); break;
    case Kind::Object: std::construct_at(&_members, std::move(other._members)); break;
    default: _integer = other._integer;
    }
}

// The parameter is a value of its own before the old content dies, so a Json may be replaced by
// one of its own children, and a copy that throws changes nothing.
Json& Json::operator=(Json other) noexcept {
    std::destroy_at(this);
    return *std::construct_at(this, std::move(other));
}

// Call it only for text, arrays and objects: the last branch takes every other kind for an object.
void Json::release() noexcept {
    if (_kind == Kind::String) std::destroy_at(&_string);
    else if (_kind == Kind::Array) std::destroy_at(&_elements);
    else std::destroy_at(&_members);
}

bool Json::asBool() const {
    if (!isBool()) failExpected("true or false");
    return _integer != 0;
}

int64_t Json::asInt64() const {
    if (isInteger()) return _integer;
    // 3.0 passes and 2.5 does not. NaN fails too, since it differs from itself.
    if (_kind != Kind::Real || std::trunc(_real) != _real) failExpected("a whole number");
    // 2^63 is the first double past the top of int64_t; infinity also ends here.
    if (std::abs(_real) >= 0x1p63) failExpected("a number that fits 64 bits");
    return int64_t(_real);
}

int Json::asInt() const {
    const int64_t value = asInt64();
    if (!std::in_range<int>(value)) failExpected("a number that fits 32 bits");
    return int(value);
}

double Json::asDouble() const {
    if (!isNumber()) failExpected("a number");
    return isInteger() ? double(_integer) : _real;
}

// The limit lies halfway between the largest float and 2^128; below it, rounding still gives a
// finite float. Infinity and NaN pass through.
float Json::asFloat() const {
    const double value = asDouble();
    // The shortest digits of the largest float lie a little above it.
    if (std::isfinite(value) && std::abs(value) >= 0x1.ffffffp127) failExpected("a number that fits a float");
    return float(value);
}

const std::string& Json::asString() const {
    if (!isString()) failExpected("text");
    return _string;
}

const Json::Elements& Json::elements() const {
    if (!isArray()) failExpected("an array");
    return _elements;
}

Json::Elements& Json::elements() {
    // as_const selects the const overload, which does the check; without it this function would
    // call itself. The cast back is allowed because this object is not const.
    return const_cast<Elements&>(std::as_const(*this).elements());
}

const Json::Members& Json::members() const {
    if (!isObject()) failExpected("an object");
    return _members;
}

Json::Members& Json::members() {
    return const_cast<Members&>(std::as_const(*this).members());
}

size_t Json::size() const {
    return isArray() ? _elements.size() : isObject() ? _members.size() : 0;
}

const Json* Json::find(std::string_view name) const {
    if (!isObject()) return nullptr;
    // From the end: of two members with one name, the later counts.
    for (auto member = _members.rbegin(); member != _members.rend(); ++member)
        if (member->name == name) return &member->value;
    return nullptr;
}

// An absent name gives a shared null, so a chain such as json["a"]["b"] needs no checks in
// between.
const Json& Json::operator[](std::string_view name) const {
    const Json* value = find(name);
    return value ? *value : missing();
}

const Json& Json::operator[](size_t index) const {
    return isArray() && index < _elements.size() ? _elements[index] : missing();
}

const Json& Json::at(std::string_view name) const {
    const Json* value = find(name);
    if (!value) throw JsonError(fmt::format("\"{}\" is missing", name));
    return *value;
}

Json& Json::set(std::string_view name, Json value) {
    if (isNull()) *this = object();
    // Overwrites in place, so the member keeps its position. Where there is no such member,
    // members() below throws unless this is an object.
    if (const Json* existing = find(name)) return const_cast<Json&>(*existing) = std::move(value);
    return members().emplace_back(std::string(name), std::move(value)).value;
}

// Removes every member of that name, so no earlier duplicate comes to light.
bool Json::remove(std::string_view name) {
    return isObject() && std::erase_if(_members, [&](const Member& member) { return member.name == name; }) > 0;
}

Json& Json::append(Json value) {
    if (isNull()) *this = array();
    return elements().emplace_back(std::move(value));
}

bool Json::operator==(const Json& other) const {
    // The integer 1 equals the real 1.0.
    if (_kind != other._kind) return isNumber() && other.isNumber() && asDouble() == other.asDouble();
    const auto isShared = [&](const Member& member) {
        const Json* counterpart = other.find(member.name);
        return counterpart && *counterpart == member.value;
    };
    switch (_kind) {
    case Kind::Real: return _real == other._real;
    case Kind::String: return _string == other._string;
    case Kind::Array: return _elements == other._elements;
    // Order does not matter. Comparing sizes catches a member that only the other object has.
    case Kind::Object: return size() == other.size() && std::ranges::all_of(_members, isShared);
    default: return _integer == other._integer;
    }
}

// Always throws, and the readers rely on it: they go on to use the union member that they asked
// for.
void Json::failExpected(std::string_view expected) const {
    // Text is never quoted: it may be a token, and errors are logged.
    const std::string found = isString() ? "text" : isArray() ? "an array" : isObject() ? "an object" : toString();
    throw JsonError(fmt::format("expected {}, found {}", expected, found));
}

} // namespace tidelark
