/*
 * Resolves names to described types, fields and methods, then reads, calls or rewires them on a
 * given object. The operations on objects share one path: find the type, check that the object is
 * of that type, find the member, act. The small helpers throw when a step fails, and the
 * operations catch that, log it and return an empty or false result or simply stop. Adding and
 * removing event handlers run through one routine, so both choose the handler method alike. The
 * two type caches are the only state kept here, and one lock guards both.
 */
#include "core_shelf/reflection_helper.h"

#include "engine/describe/conversion.h"
#include "engine/describe/event.h"
#include "platform/log.h"

#include <fmt/format.h>

namespace tidelark::Tarsel {
namespace {

/// The described types of each loaded code module, in load order. Everything is linked into one program.
std::vector<std::vector<const Type*>> loadedModules() {
    return {Type::all()};
}

// "Tarsel::Signal" gives "Signal"; a name without "::" comes back whole.
std::string_view simpleName(std::string_view fullName) {
    const size_t separator = fullName.rfind("::");
    return separator == std::string_view::npos ? fullName : fullName.substr(separator + 2);
}

/// The last module with a type of that name wins; within a module, the first.
const Type* findBySimpleName(std::string_view typeName) {
    const Type* found = nullptr;
    for (const auto& module : loadedModules())
        for (const Type* type : module)
            if (simpleName(type->name) == typeName) {
                found = type;
                // Leaves only the inner loop, so a later module can still replace the find.
                break;
            }
    return found;
}

// Needs the full name, as the simple-name search is off. An unknown class is logged twice: by
// FindType, and by the operation that catches this error.
const Type& requireType(std::string_view className) {
    const Type* type = ReflectionHelper::FindType(className, false);
    if (!type) throw KeyNotFound(fmt::format("No class is named {}", className));
    return *type;
}

/// `object` seen as `type`.
void* instanceAs(Object* object, const Type& type) {
    if (!object) throw NullReference("There is no object to work on");
    const Instance instance = Type::instanceOf(*object);
    void* const address = instance.type->upcast(instance.address, type);
    if (!address) throw InvalidArgument(fmt::format("{} is no {}", instance.type->name, type.name));
    return address;
}

const Field& requireField(const Type& type, std::string_view name) {
    const Field* field = type.findField(name);
    if (!field) throw KeyNotFound(fmt::format("{} has no property {}", type.name, name));
    return *field;
}

} // namespace

const Type* ReflectionHelper::FindType(std::string_view typeName, bool unknownNamespace) {
    const Type* found = nullptr;
    {
        // Held over search and insertion, so two threads asking for the same new name do not both
        // search.
        const std::scoped_lock lock(cacheLock);
        auto known = types.find(typeName);
        if (known == types.end()) {
            // The direct lookup comes first; the walk through the modules fills in only when it
            // finds nothing, and then the first match stays.
            const Type* type = Type::find(typeName);
            for (const auto& module : loadedModules()) {
                for (const Type* candidate : module)
                    if (!type && candidate->name == typeName) type = candidate;
            }
            // A null result is stored too, so a type described after a failed search stays unknown
            // under that name.
            known = types.emplace(std::string(typeName), type).first;
        }
        found = known->second;
        // An exact match wins even when the namespace is unknown. Guesses have a cache of their
        // own, so that a guess for "Signal" never answers an exact search for "Signal".
        if (!found && unknownNamespace) {
            auto guessed = unknownNamespaceTypes.find(typeName);
            if (guessed == unknownNamespaceTypes.end())
                guessed = unknownNamespaceTypes.emplace(std::string(typeName), findBySimpleName(typeName)).first;
            found = guessed->second;
        }
    }
    // Logged after the lock is released: a log listener that looks up a type itself would
    // otherwise block on the mutex its own thread holds.
    if (!found) logInfo("Reflection: Failed to find type {}", typeName);
    return found;
}

// Gives matches in module order and, unlike FindType, logs nothing when there are none.
std::vector<const Type*> ReflectionHelper::FindAllTypes(std::string_view typeName, bool unknownNamespace) {
    std::vector<const Type*> found;
    for (const auto& module : loadedModules())
        for (const Type* type : module)
            if ((unknownNamespace ? simpleName(type->name) : std::string_view(type->name)) == typeName)
                found.push_back(type);
    return found;
}

ReflectedValue ReflectionHelper::GetProperty(std::string_view classMame, std::string_view propertyName,
                                             Object* target) {
    try {
        const Type& type = requireType(classMame);
        const Field& field = requireField(type, propertyName);
        const void* value = field.in(instanceAs(target, type));
        // Converting the value to its own type makes the copy, so the result does not point into
        // `target`.
        return {field.type, convertValue(*field.type, value, *field.type)};
    } catch (const std::exception& failure) {
        logInfo("Reflection: Failed to get property {}.{}: {}", classMame, propertyName, failure.what());
        return {};
    }
}

bool ReflectionHelper::Invoke(std::string_view className, std::string_view methodName, Object* target,
                              std::span<const ReflectedArgument> arguments) {
    try {
        const Type& type = requireType(className);
        // Called for its checks alone: it throws for a null object or one of another class before
        // `target` is dereferenced below.
        instanceAs(target, type);
        if (arguments.size() > 1) throw InvalidArgument("A described method takes one argument at most");
        const ReflectedArgument* argument = arguments.empty() ? nullptr : &arguments.front();
        // The first overload that fits is called, even if a later one matches the argument's type
        // exactly. Without an argument, only a method without a parameter fits.
        for (const Method* method : type.findMethods(methodName)) {
            const bool fits =
                argument ? method->parameter && canConvert(*argument->type, *method->parameter) : !method->parameter;
            if (!fits) continue;
            callMethod(*method, *target, argument ? argument->type : nullptr, argument ? argument->value : nullptr);
            return true;
        }
        // Caught just below, so the caller sees a log line and false.
        throw KeyNotFound(fmt::format("{} has no method {} that takes {}", type.name, methodName,
                                      argument ? argument->type->displayName() : "nothing"));
    } catch (const std::exception& failure) {
        logInfo("Reflection: Failed to call {}.{}: {}", className, methodName, failure.what());
        return false;
    }
}

void ReflectionHelper::AddEventHandler(std::string_view publisherClassName, std::string_view publisherEventName,
                                       Object* publisher, std::string_view targetClassName,
                                       std::string_view targetMethodName, Object* target) {
    changeEventHandler(true, publisherClassName, publisherEventName, publisher, targetClassName, targetMethodName,
                       target);
}

void ReflectionHelper::RemoveEventHandler(std::string_view publisherClassName, std::string_view publisherEventName,
                                          Object* publisher, std::string_view targetClassName,
                                          std::string_view targetMethodName, Object* target) {
    changeEventHandler(false, publisherClassName, publisherEventName, publisher, targetClassName, targetMethodName,
                       target);
}

void ReflectionHelper::changeEventHandler(bool add, std::string_view publisherClassName,
                                          std::string_view publisherEventName, Object* publisher,
                                          std::string_view targetClassName, std::string_view targetMethodName,
                                          Object* target) {
    try {
        const Type& publisherType = requireType(publisherClassName);
        const Field& field = requireField(publisherType, publisherEventName);
        // Must come before the static_cast, which checks nothing itself: another kind of field
        // would be used as an event.
        if (field.type->kind != TypeKind::Event)
            throw InvalidArgument(fmt::format("{} is no event", publisherEventName));
        auto& event = *static_cast<EventBase*>(field.in(instanceAs(publisher, publisherType)));

        const Type& targetType = requireType(targetClassName);
        instanceAs(target, targetType);
        // The type of the value the event passes on; when it is null, only methods without a
        // parameter can be handlers.
        const Type* argument = field.type->element;
        const Method* handler = nullptr;
        // There is no break, so the last fitting overload is taken, where Invoke takes the first.
        // Removal depends on the same choice, since it compares the method's address with the one
        // stored when adding.
        for (const Method* method : targetType.findMethods(targetMethodName))
            if (!method->parameter || (argument && canConvert(*argument, *method->parameter))) handler = method;
        if (!handler)
            throw KeyNotFound(
                fmt::format("{} has no method {} that can handle the event", targetType.name, targetMethodName));

        const Handle<Object> handlerTarget = target;
        // Nothing looks for an equal wire first: adding the same handler twice stores two, and
        // each removal takes away one.
        if (add) return event.wires.push_back({.target = handlerTarget, .method = handler, .argumentType = argument});
        const auto latest = std::find_if(event.wires.rbegin(), event.wires.rend(), [&](const EventWire& wire) {
            // Wires with a constant or a field are passed over, as the ones added here set
            // neither.
            return wire.target == handlerTarget && wire.method == handler && !wire.constant && !wire.field;
        });
        // A reverse iterator's base is one element further on, hence the step: with three wires
        // and a match at index 2, latest.base() is index 3 and std::next(latest).base() is index
        // 2. Finding no match changes nothing and logs nothing.
        if (latest != event.wires.rend()) event.wires.erase(std::next(latest).base());
    } catch (const std::exception& failure) {
        logInfo("Reflection: Failed to remove handler {}.{}: {}", publisherClassName, publisherEventName,
                failure.what());
    }
}

} // namespace tidelark::Tarsel
