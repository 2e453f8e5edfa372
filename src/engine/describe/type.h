// What is known about a type at run time. JSON, templates, cloning, wiring and animation all walk these tables.
// Classes and enumerations get theirs from describe.h; everything else is derived by typeOf<T>().
#pragma once

#include "engine/object/object.h"

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace tidelark {

struct Type;

enum class TypeKind {
    /// A class or enumeration that nothing has described, such as an interface. It can only be referred to.
    Opaque,
    Bool,
    Integer,
    Float,
    String,
    Enum,
    Class,
    Optional,
    List,
    Set,
    Map,
    Ref,
    Handle,
    Event,
};

struct Field {
    std::string_view name;
    size_t offset = 0;
    const Type* type = nullptr;
    /// An older name that is still read.
    std::string_view alias;

    void* in(void* instance) const { return static_cast<char*>(instance) + offset; }
    const void* in(const void* instance) const { return static_cast<const char*>(instance) + offset; }
};

struct Method {
    std::string_view name;
    /// Null when it takes no argument.
    const Type* parameter = nullptr;
    void (*invoke)(Object& target, const void* argument) = nullptr;
};

struct Enumerator {
    std::string_view name;
    int64_t value = 0;
};

/// How to work a std::optional, list, set or map of unknown element type. Only what suits the kind is set.
struct ContainerOperations {
    using Visitor = void (*)(void* context, const void* key, const void* value);

    size_t (*size)(const void* container) = nullptr;
    void (*clear)(void* container) = nullptr;
    /// `key` is null outside maps. An optional has one element or none.
    void (*visit)(const void* container, Visitor visitor, void* context) = nullptr;
    /// Optional and list: a new default element. Map: the value under `*key`, made when absent. Set: adds `*key` and
    /// gives null. `*key` is moved from.
    void* (*add)(void* container, void* key) = nullptr;

    template <class F>
    void forEach(const void* container, F visitor) const {
        visit(
            container,
            [](void* context, const void* key, const void* value) { (*static_cast<F*>(context))(key, value); },
            &visitor);
    }
};

/// An object seen as its own class.
struct Instance {
    const Type* type = nullptr;
    void* address = nullptr;
};

struct Type {
    /// The one Type of a class or enumeration; Opaque until its description has registered.
    static Type& of(const std::type_info& info);
    /// A described class or enumeration by its name in the source ("Store::OfferState"), or null.
    static const Type* find(std::string_view name);
    /// Every described class and enumeration.
    static std::vector<const Type*> all();
    static Instance instanceOf(Object& object);

    TypeKind kind = TypeKind::Opaque;
    std::string name;
    const std::type_info* info = nullptr;
    size_t size = 0;
    bool isSigned = false;

    /// A new default value; null when the type is abstract or has no default constructor.
    RefBase (*create)() = nullptr;
    /// Set for what is copied whole: scalars, text, enumerations and classes marked COPIED_WHOLE.
    void (*assign)(void* to, const void* from) = nullptr;

    /// What an optional, list, set or map holds, what a Ref or Handle points to, or an event's argument (or null).
    /// A Ref, Handle or Event can be read as a RefBase, HandleBase or EventBase at the same address.
    const Type* element = nullptr;
    const Type* key = nullptr;
    ContainerOperations container;

    /// On a Ref or Handle to a polymorphic class: `object` as that class, or null; and the reverse.
    void* (*targetFromObject)(Object* object) = nullptr;
    Instance (*targetInstance)(void* target) = nullptr;

    std::vector<Enumerator> enumerators;
    const Enumerator* findEnumerator(std::string_view enumeratorName) const;
    const Enumerator* findEnumerator(int64_t value) const;
    /// Of an integer or enumeration.
    int64_t readInteger(const void* value) const;
    void writeInteger(void* value, int64_t number) const;

    const Type* base = nullptr;
    size_t baseOffset = 0;
    std::vector<Field> ownFields;
    std::vector<Method> ownMethods;
    /// On the root of a polymorphic family: the JSON member that names the class.
    std::string_view discriminator;
    /// That member's value for this class, where it is not the class's name.
    std::string_view tag;
    void (*afterRead)(void* instance) = nullptr;
    /// For the JSON layer, which keeps a type's own reader and writer here.
    const void* codec = nullptr;

    /// With those of the bases first, and offsets from the start of this class.
    std::span<const Field> fields() const;
    /// By name or alias.
    const Field* findField(std::string_view fieldName) const;
    /// Every overload, this class's before its bases'.
    std::vector<const Method*> findMethods(std::string_view methodName) const;
    /// True for the type itself too.
    bool derivesFrom(const Type& ancestor) const;
    /// `instance` as `ancestor`, or null when it is none.
    void* upcast(void* instance, const Type& ancestor) const;

    /// For messages: "list of Ref<Fish>".
    std::string displayName() const;

private:
    mutable std::vector<Field> _allFields;
    mutable bool _flattened = false;
};

} // namespace tidelark
