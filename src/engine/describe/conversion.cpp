/*
 * Converts and copies values that are known only by a Type and an address. canConvert judges by
 * the types alone; convertValue relies on it, creates a new target and has convertInto fill it, so
 * convertInto can assume a permitted pair. copyValue works within one type, recursing through
 * fields and containers, and callMethod uses convertValue to fit an argument to a parameter.
 */
#include "engine/describe/conversion.h"

#include "engine/describe/enums.h"
#include "engine/describe/event.h"

#include <fmt/format.h>

#include <cmath>

namespace tidelark {
namespace {

bool isNumber(const Type& type) {
    return type.kind == TypeKind::Integer || type.kind == TypeKind::Float;
}
bool isCountable(const Type& type) {
    return isNumber(type) || type.kind == TypeKind::Enum;
}
bool isReference(const Type& type) {
    return type.kind == TypeKind::Ref || type.kind == TypeKind::Handle;
}

double readReal(const Type& type, const void* value) {
    // An integer beyond 2^53 may be rounded as a double. convertNumber avoids this between
    // integers by staying with readInteger.
    if (type.kind != TypeKind::Float) return double(type.readInteger(value));
    return type.size == sizeof(float) ? *static_cast<const float*>(value) : *static_cast<const double*>(value);
}

void convertNumber(const Type& from, const void* value, const Type& to, void* result) {
    // llrint follows the current rounding mode, by default to nearest with ties to even: 2.5
    // becomes 2 and 3.5 becomes 4.
    if (to.kind != TypeKind::Float)
        to.writeInteger(result,
                        from.kind == TypeKind::Float ? std::llrint(readReal(from, value)) : from.readInteger(value));
    else if (to.size == sizeof(float)) *static_cast<float*>(result) = float(readReal(from, value));
    else *static_cast<double*>(result) = readReal(from, value);
}

std::string toText(const Type& type, const void* value) {
    if (type.kind == TypeKind::Enum) return detail::enumName(*type.info, type.readInteger(value));
    if (type.kind == TypeKind::Integer) return std::to_string(type.readInteger(value));
    // A float is formatted as a float, since widening it first would turn 0.1 into
    // 0.10000000149011612.
    return type.size == sizeof(float) ? fmt::to_string(*static_cast<const float*>(value))
                                      : fmt::to_string(readReal(type, value));
}

void convertReference(const Type& from, const void* value, const Type& to, void* result) {
    // Both kinds of reference become a handle, so that the steps below need only one form.
    const HandleBase source =
        from.kind == TypeKind::Handle
            ? *static_cast<const HandleBase*>(value)
            : HandleBase(static_cast<const RefBase*>(value)->address(), static_cast<const RefBase*>(value)->lifetime());
    if (!source) return;
    Object* const object = source.lifetime()->object;
    // Starting from the whole object can reach a derived class or an interface. Otherwise only a
    // step up from the static type is possible.
    void* const target = object && to.targetFromObject ? to.targetFromObject(object)
                                                       : from.element->upcast(source.address(), *to.element);
    // An object of the wrong class is no error: the result stays as it was created.
    if (!target) return;
    // The address may differ from the source's, but the lifetime is the same one, so ownership is
    // shared.
    if (to.kind == TypeKind::Ref) *static_cast<RefBase*>(result) = {target, source.lifetime()};
    else *static_cast<HandleBase*>(result) = {target, source.lifetime()};
}

void convertInto(const Type& from, const void* value, const Type& to, void* result) {
    // The order matters: the source's optional is opened before the target's is filled. An
    // optional int of 3 going to an optional float is unwrapped, gets a slot in the target, and is
    // written there as 3.0. An empty source visits nothing, so the result keeps its created value.
    if (&from == &to) copyValue(to, result, value);
    else if (from.kind == TypeKind::Optional)
        from.container.forEach(value,
                               [&](const void*, const void* held) { convertInto(*from.element, held, to, result); });
    else if (to.kind == TypeKind::Optional) convertInto(from, value, *to.element, to.container.add(result, nullptr));
    else if (to.kind == TypeKind::String) *static_cast<std::string*>(result) = toText(from, value);
    else if (isReference(to)) convertReference(from, value, to, result);
    else convertNumber(from, value, to, result);
}

void copyContainer(const Type& type, void* to, const void* from) {
    // This would destroy the source in a copy onto itself, which copyValue rules out beforehand.
    type.container.clear(to);
    type.container.forEach(from, [&](const void* key, const void* value) {
        // The elements of a set are their own keys, so forEach's value stands in when there is no
        // separate key.
        const Type* keyType = type.kind == TypeKind::Set ? type.element : type.key;
        const RefBase keyCopy = keyType ? convertValue(*keyType, key ? key : value, *keyType) : RefBase();
        // Where add returns no slot, there is nothing more to fill.
        if (void* slot = type.container.add(to, keyCopy.address())) copyValue(*type.element, slot, value);
    });
}

} // namespace

bool canConvert(const Type& from, const Type& to) {
    if (&from == &to) return true;
    if (from.kind == TypeKind::Optional) return canConvert(*from.element, to);
    if (to.kind == TypeKind::Optional) return canConvert(from, *to.element);
    if (isReference(from) && isReference(to)) {
        // Whether an object implements an opaque type cannot be told from the types, so the pair
        // is allowed here and settled by convertReference.
        const bool hasInterface = from.element->kind == TypeKind::Opaque || to.element->kind == TypeKind::Opaque;
        return hasInterface || from.element->derivesFrom(*to.element) || to.element->derivesFrom(*from.element);
    }
    if (!isCountable(from)) return false;
    // An integer may become an enumeration without having to match an enumerator. A float may not,
    // nor may a different enumeration, and text converts to no number.
    return to.kind == TypeKind::String || isNumber(to) || (to.kind == TypeKind::Enum && from.kind == TypeKind::Integer);
}

RefBase convertValue(const Type& from, const void* value, const Type& to) {
    if (!canConvert(from, to) || !to.create)
        throw InvalidArgument(fmt::format("Cannot convert {} to {}", from.displayName(), to.displayName()));
    RefBase result = to.create();
    convertInto(from, value, to, result.address());
    return result;
}

void copyValue(const Type& type, void* to, const void* from) {
    if (to == from) return;
    // A type's own assignment takes precedence over copying by kind.
    if (type.assign) return type.assign(to, from);
    switch (type.kind) {
    case TypeKind::Class:
        // Works through the described fields only, so any other member of the target keeps its old
        // value.
        for (const auto& field : type.fields()) copyValue(*field.type, field.in(to), field.in(from));
        break;
    case TypeKind::Optional:
    case TypeKind::List:
    case TypeKind::Set:
    case TypeKind::Map: copyContainer(type, to, from); break;
    case TypeKind::Ref: *static_cast<RefBase*>(to) = *static_cast<const RefBase*>(from); break;
    case TypeKind::Handle: *static_cast<HandleBase*>(to) = *static_cast<const HandleBase*>(from); break;
    case TypeKind::Event: static_cast<EventBase*>(to)->wires = static_cast<const EventBase*>(from)->wires; break;
    default: throw InvalidOperation(type.displayName() + " has no description, so it cannot be copied");
    }
}

void callMethod(const Method& method, Object& target, const Type* argumentType, const void* argument) {
    // Keeps the target alive if the method drops the last other reference to it.
    const Ref<Object> held = &target;
    // An exact match passes the caller's argument without a copy.
    if (!method.parameter || method.parameter == argumentType) return method.invoke(target, argument);
    if (!argumentType) throw InvalidArgument(fmt::format("{} needs an argument", method.name));
    // The converted value lives until invoke returns, so the method must not keep its address.
    method.invoke(target, convertValue(*argumentType, argument, *method.parameter).address());
}

} // namespace tidelark
