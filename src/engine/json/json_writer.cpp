#include "engine/json/codec.h"
#include "engine/json/families.h"
#include "engine/json/serializer.h"

namespace tidelark {
namespace {

constexpr int maxDepth = 64;

class Writer {
public:
    explicit Writer(const JsonOptions& options) : _options(options) {}

    Json write(const Type& type, const void* value) {
        switch (type.kind) {
        case TypeKind::Bool: return *static_cast<const bool*>(value);
        case TypeKind::Integer: return type.readInteger(value);
        case TypeKind::Float: return real(type, value);
        case TypeKind::String: return *static_cast<const std::string*>(value);
        case TypeKind::Enum: return _options.enumsAsNumbers ? Json(type.readInteger(value)) : name(type, value);
        case TypeKind::Class: return record(type, value, type);
        case TypeKind::Optional: return optional(type, value);
        case TypeKind::List:
        case TypeKind::Set: return elements(type, value);
        case TypeKind::Map: return map(type, value);
        case TypeKind::Ref: return referent(type, static_cast<const RefBase*>(value)->address());
        case TypeKind::Handle:
        case TypeKind::Event: return nullptr;
        case TypeKind::Opaque: break;
        }
        throw JsonError(type.name + " has no description");
    }

private:
    static Json real(const Type& type, const void* value) {
        if (type.size == sizeof(float)) return *static_cast<const float*>(value);
        return *static_cast<const double*>(value);
    }

    static Json name(const Type& type, const void* value) {
        const int64_t number = type.readInteger(value);
        const Enumerator* enumerator = type.findEnumerator(number);
        return enumerator ? Json(enumerator->name) : Json(number);
    }

    Json record(const Type& type, const void* value, const Type& declared) {
        if (const JsonCodec* codec = JsonCodec::of(type); codec && codec->write) return codec->write(value);
        if (++_depth > maxDepth) throw JsonError(type.name + " is nested too deeply, or refers to itself");
        const std::string_view discriminator = discriminatorOf(type);
        Json::Members members;
        const bool isSubclass = &type != &declared;
        if (_options.typeNames >= (isSubclass ? JsonTypeNames::ForSubclasses : JsonTypeNames::All))
            members.emplace_back(std::string(jsonClassMember), type.name);
        for (const Field& field : type.fields()) {
            if (field.name == discriminator) continue;
            Json member = write(*field.type, field.in(value));
            if (_options.includeNulls || !member.isNull())
                members.emplace_back(std::string(field.name), std::move(member));
        }
        if (!discriminator.empty()) members.emplace_back(std::string(discriminator), tagOf(type));
        --_depth;
        return Json::object(std::move(members));
    }

    Json optional(const Type& type, const void* value) {
        Json json;
        type.container.forEach(value, [&](const void*, const void* held) { json = write(*type.element, held); });
        return json;
    }

    Json elements(const Type& type, const void* value) {
        Json json = Json::array();
        type.container.forEach(value, [&](const void*, const void* held) { json.append(write(*type.element, held)); });
        if (_options.typeNames != JsonTypeNames::All) return json;
        return Json::object(
            {{std::string(jsonClassMember), type.displayName()}, {std::string(jsonElementsMember), json}});
    }

    Json map(const Type& type, const void* value) {
        Json::Members members;
        type.container.forEach(value, [&](const void* key, const void* held) {
            const Json written = type.key->kind == TypeKind::Enum ? name(*type.key, key) : write(*type.key, key);
            members.emplace_back(written.isString() ? written.asString() : written.toString(),
                                 write(*type.element, held));
        });
        return Json::object(std::move(members));
    }

    Json referent(const Type& type, void* target) {
        if (!target) return nullptr;
        const Instance instance = type.targetInstance ? type.targetInstance(target) : Instance{type.element, target};
        if (instance.type->kind != TypeKind::Class) return write(*instance.type, instance.address);
        return record(*instance.type, instance.address, *type.element);
    }

    const JsonOptions& _options;
    int _depth = 0;
};

} // namespace

Json writeJson(const Type& type, const void* value, const JsonOptions& options) {
    return Writer(options).write(type, value);
}

} // namespace tidelark
