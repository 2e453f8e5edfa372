// Classes, fields, methods and events by name, over the engine's type descriptions. Only described types and members
// are known: a class is found by its name in the source ("Tarsel::Signal") or, with `unknownNamespace`, by its name
// alone ("Signal"). The program is one code module.
#pragma once

#include "engine/describe/type_of.h"

#include <map>
#include <mutex>
#include <span>
#include <string>

namespace tidelark::Tarsel {

/// A copy of a value read by name, with its type.
struct ReflectedValue {
    const Type* type = nullptr;
    RefBase value;

    explicit operator bool() const { return bool(value); }
    template <class T>
    const T* as() const {
        return type && type->info && *type->info == typeid(T) ? static_cast<const T*>(value.address()) : nullptr;
    }
};

/// One argument of a call by name.
struct ReflectedArgument {
    const Type* type = nullptr;
    const void* value = nullptr;

    template <class T>
    static ReflectedArgument of(const T& value) {
        return {&typeOf<T>(), &value};
    }
};

class ReflectionHelper {
public:
    /// The scopes of a member search: instance 4, static 8, public 16, non-public 32, base classes' statics 64.
    static constexpr int GetMemberAllFlags = 124;
    static constexpr int GetInstanceMemberAllFlags = 116;
    static constexpr int GetStaticMemberAllFlags = 120;

    /// A failed search is remembered, and reported again on each call.
    static const Type* FindType(std::string_view typeName, bool unknownNamespace = false);
    /// Module by module, without the caches.
    static std::vector<const Type*> FindAllTypes(std::string_view typeName, bool unknownNamespace);

    /// A copy of a described field of `target`; empty, with a message, on any failure.
    static ReflectedValue GetProperty(std::string_view classMame, std::string_view propertyName, Object* target);
    /// Described methods return nothing: true when the call was made, false, with a message, on any failure.
    static bool Invoke(std::string_view className, std::string_view methodName, Object* target,
                       std::span<const ReflectedArgument> arguments = {});

    /// Makes `targetMethodName` of `target` a handler of an event of `publisher`. Failures are reported, not thrown.
    static void AddEventHandler(std::string_view publisherClassName, std::string_view publisherEventName,
                                Object* publisher, std::string_view targetClassName, std::string_view targetMethodName,
                                Object* target);
    /// Removes the latest such handler.
    static void RemoveEventHandler(std::string_view publisherClassName, std::string_view publisherEventName,
                                   Object* publisher, std::string_view targetClassName,
                                   std::string_view targetMethodName, Object* target);

private:
    static void changeEventHandler(bool add, std::string_view publisherClassName, std::string_view publisherEventName,
                                   Object* publisher, std::string_view targetClassName,
                                   std::string_view targetMethodName, Object* target);

    // Process-wide, under the lock, as the type tables are.
    static inline std::mutex cacheLock;
    static inline std::map<std::string, const Type*, std::less<>> types;
    static inline std::map<std::string, const Type*, std::less<>> unknownNamespaceTypes;
};

} // namespace tidelark::Tarsel
