#include "engine/json/json_reader.h"

#include "engine/json/codec.h"
#include "engine/json/families.h"
#include "engine/json/serializer.h"
#include "engine/strings/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace tidelark {
namespace {

bool sameButForCase(std::string_view one, std::string_view other) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter + ('a' - 'A') : letter; };
    return std::ranges::equal(one, other, {}, lower, lower);
}

/// Members mostly come in the order of the fields, so the one at `expected` is tried first.
const Field* findField(const Type& type, std::span<const Field> fields, size_t expected, std::string_view name) {
    if (!type.base && expected < fields.size() && fields[expected].name == name) return &fields[expected];
    if (const Field* exact = type.findField(name)) return exact;
    const auto near = std::ranges::find_if(fields, [&](auto& field) { return sameButForCase(field.name, name); });
    return near == fields.end() ? nullptr : &*near;
}

void readInteger(const Json& json, const Type& type, void* value) {
    const int64_t number = json.asInt64();
    const size_t bits = 8 * type.size - type.isSigned;
    const bool fits = number < 0 ? type.isSigned && (~number >> bits) == 0 : bits == 64 || (number >> bits) == 0;
    if (!fits) json.failExpected("a number that fits " + type.name);
    type.writeInteger(value, number);
}

Json nonFiniteNumber(const Json& json) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    if (json.asString() == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (json.asString() == "Infinity") return infinity;
    if (json.asString() == "-Infinity") return -infinity;
    json.failExpected("a number");
}

void readReal(const Json& json, const Type& type, void* value) {
    if (json.isString()) readReal(nonFiniteNumber(json), type, value);
    else if (type.size == sizeof(float)) *static_cast<float*>(value) = json.asFloat();
    else *static_cast<double*>(value) = json.asDouble();
}

void readEnum(const Json& json, const Type& type, void* value) {
    if (json.isNumber()) return readInteger(json, type, value);
    const std::string& name = json.asString();
    if (const Enumerator* exact = type.findEnumerator(name)) return type.writeInteger(value, exact->value);
    for (const Enumerator& enumerator : type.enumerators)
        if (sameButForCase(enumerator.name, name)) return type.writeInteger(value, enumerator.value);
    if (const auto number = parseInt64(name)) return readInteger(*number, type, value);
    throw JsonError(fmt::format("\"{}\" is not a {}", name, type.name));
}

void runAfterRead(const Type& type, void* value) {
    if (type.base) runAfterRead(*type.base, static_cast<char*>(value) + type.baseOffset);
    if (type.afterRead) type.afterRead(value);
}

} // namespace

void readJson(const Json& json, const Type& type, void* value, const JsonOptions& options) {
    JsonReader(options).readDocument(json, type, value);
}

void readJson(Json&& json, const Type& type, void* value, const JsonOptions& options) {
    JsonReader(options).takeDocument(std::move(json), type, value);
}

void JsonReader::takeDocument(Json&& json, const Type& type, void* value) {
    _taking = true;
    try {
        readDocument(json, type, value);
    } catch (...) {
        _taking = false;
        throw;
    }
    _taking = false;
}

void JsonReader::readDocument(const Json& json, const Type& type, void* value) {
    _path.clear();
    try {
        read(json, type, value);
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", place(type), error.what()));
    }
}

void JsonReader::read(const Json& json, const Type& type, void* value) {
    if (json.isNull()) return readNull(type, value);
    switch (type.kind) {
    case TypeKind::Bool: *static_cast<bool*>(value) = json.asBool(); break;
    case TypeKind::Integer: readInteger(json, type, value); break;
    case TypeKind::Float: readReal(json, type, value); break;
    case TypeKind::String:
        if (_taking) *static_cast<std::string*>(value) = std::move(const_cast<std::string&>(json.asString()));
        else *static_cast<std::string*>(value) = json.asString();
        break;
    case TypeKind::Enum: readEnum(json, type, value); break;
    case TypeKind::Class: readRecord(json, type, value); break;
    case TypeKind::Optional: read(json, *type.element, type.container.add(value, nullptr)); break;
    case TypeKind::List:
    case TypeKind::Set: readElements(json, type, value); break;
    case TypeKind::Map: readMap(json, type, value); break;
    case TypeKind::Ref:
    case TypeKind::Handle:
    case TypeKind::Event: readReference(json, type, value); break;
    case TypeKind::Opaque: throw JsonError(type.name + " has no description");
    }
}

void JsonReader::readNull(const Type& type, void* value) const {
    if (!_options.includeNulls) return;
    if (type.container.clear) type.container.clear(value);
    else if (type.kind == TypeKind::Ref) static_cast<RefBase*>(value)->reset();
    else if (type.kind == TypeKind::String) static_cast<std::string*>(value)->clear();
}

void JsonReader::readRecord(const Json& json, const Type& type, void* value) {
    if (_taking && &type == &typeOf<Json>())
        return void(*static_cast<Json*>(value) = std::move(const_cast<Json&>(json)));
    const std::span<const Field> fields = type.fields();
    const JsonCodec* codec = JsonCodec::of(type);
    if (codec && codec->read && (fields.empty() || !json.isObject())) return codec->read(json, value);

    size_t expected = 0;
    for (const auto& [name, member] : json.members()) {
        _path.push_back({&name});
        if (const Field* field = findField(type, fields, expected, name)) {
            read(member, *field->type, field->in(value));
            expected = field - fields.data() + 1;
        } else if (_options.rejectUnknownMembers && name != discriminatorOf(type) && !isTypeName(name)) {
            throw JsonError(type.name + " has no such member");
        }
        _path.pop_back();
    }
    runAfterRead(type, value);
}

void JsonReader::readElements(const Json& json, const Type& type, void* value) {
    const bool isNamed = isTypeName(jsonClassMember) && json.contains(jsonElementsMember);
    const Json::Elements& elements = (isNamed ? json[jsonElementsMember] : json).elements();
    // A set keeps what it already holds.
    if (type.kind == TypeKind::List) type.container.clear(value);
    for (size_t index = 0; index < elements.size(); ++index) {
        _path.push_back({nullptr, index});
        if (type.kind == TypeKind::List) {
            read(elements[index], *type.element, type.container.add(value, nullptr));
        } else {
            if (!type.element->create) throw JsonError(type.element->name + " has no description");
            const RefBase element = type.element->create();
            read(elements[index], *type.element, element.address());
            type.container.add(value, element.address());
        }
        _path.pop_back();
    }
}

void JsonReader::readMap(const Json& json, const Type& type, void* value) {
    if (!type.key->create) throw JsonError(type.key->name + " has no description");
    const RefBase key = type.key->create();
    for (const auto& [name, member] : json.members()) {
        _path.push_back({&name});
        readKey(name, *type.key, key.address());
        read(member, *type.element, type.container.add(value, key.address()));
        _path.pop_back();
    }
}

void JsonReader::readKey(const std::string& text, const Type& type, void* key) {
    if (type.kind == TypeKind::String) return void(*static_cast<std::string*>(key) = text);
    const auto number = type.kind == TypeKind::Integer ? parseInt64(text) : std::nullopt;
    read(number ? Json(*number) : Json(text), type, key);
}

void JsonReader::readReference(const Json& json, const Type& type, void* value) {
    if (type.kind != TypeKind::Ref) return;
    RefBase& reference = *static_cast<RefBase*>(value);
    const Type& declared = *type.element;
    if (reference && !type.targetInstance) return read(json, declared, reference.address());

    const Type& actual = *classOf(json, &declared);
    if (actual.kind == TypeKind::Opaque) throw JsonError(actual.name + " has no description");
    if (!actual.create) throw JsonError(actual.name + " is abstract or has no default constructor");
    const RefBase object = actual.create();
    read(json, actual, object.address());
    reference = {actual.upcast(object.address(), declared), object.lifetime()};
}

const Type* JsonReader::classOf(const Json& json, const Type* declared) const {
    const bool hasTypeName = isTypeName(jsonClassMember) && json.contains(jsonClassMember);
    const std::string_view member = hasTypeName ? jsonClassMember : discriminatorOf(*declared);
    if (member.empty() || json[member].isNull()) return declared;
    const std::string& name = json[member].asString();
    const Type* named = hasTypeName ? Type::find(name) : findFamilyMember(*declared, name);
    if (named && named->derivesFrom(*declared)) return named;
    throw JsonError(fmt::format("\"{}\" is not a kind of {}", name, declared->name));
}

bool JsonReader::isTypeName(std::string_view member) const {
    return _options.typeNames != JsonTypeNames::None && member == jsonClassMember;
}

std::string JsonReader::place(const Type& root) const {
    std::string text = (root.kind == TypeKind::Ref ? *root.element : root).displayName();
    for (const Step& step : _path) text += step.name ? "." + *step.name : fmt::format("[{}]", step.index);
    return text;
}

} // namespace tidelark
