// typeOf<T>() gives the Type of anything a described field can hold: bool, numbers, std::string, enumerations,
// classes, std::optional, lists (std::vector, std::deque), sets, maps, Ref, Handle and Event.
#pragma once

#include "engine/describe/event.h"
#include "engine/describe/type.h"

#include <optional>

namespace tidelark {

template <class T>
const Type& typeOf();

namespace detail {

template <class T>
RefBase createValue() {
    return makeRef<T>();
}
template <class T>
void assignValue(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

/// A Type that lives as long as the process.
Type& newType(TypeKind kind, const std::type_info& info, size_t size, RefBase (*create)(),
              const Type* element = nullptr);
const Type& scalarType(const std::type_info& info);

template <class T>
concept MapLike = requires { typename T::mapped_type; };
// A map has a key_type too, so MapLike has to be ruled out.
template <class T>
concept SetLike = !MapLike<T> && requires { typename T::key_type; };
// std::string has an allocator_type but no emplace_back, so text does not count as a list.
template <class T>
concept ListLike = requires(T list) {
    typename T::allocator_type;
    list.emplace_back();
};

// Handles what the specialisations below leave over. A class or enumeration needs just its
// registry entry, filled or not, which lets a class hold a list of itself or a Ref to itself
// without endless recursion.
template <class T>
struct TypeMaker {
    static const Type& make() {
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) return scalarType(typeid(T));
        else return Type::of(typeid(T));
    }
};

template <class T>
    requires MapLike<T> || SetLike<T> || ListLike<T>
struct TypeMaker<T> {
    static_assert(!std::is_same_v<T, std::vector<bool>>, "Use std::deque<bool>: its elements have addresses");

    // Key and element types are resolved after newType has returned, so its lock is free when they
    // call it in turn.
    static const Type& make() {
        Type& type = newType(MapLike<T>   ? TypeKind::Map
                             : SetLike<T> ? TypeKind::Set
                                          : TypeKind::List,
                             typeid(T), sizeof(T), &createValue<T>);
        if constexpr (MapLike<T>) {
            type.key = &typeOf<typename T::key_type>();
            type.element = &typeOf<typename T::mapped_type>();
        } else {
            type.element = &typeOf<typename T::value_type>();
        }
        type.container = {size, clear, visit, add};
        return type;
    }

    static size_t size(const void* container) { return static_cast<const T*>(container)->size(); }
    static void clear(void* container) { static_cast<T*>(container)->clear(); }
    // Hands out addresses inside the container, which hold only until it changes.
    static void visit(const void* container, ContainerOperations::Visitor visitor, void* context) {
        for (const auto& element : *static_cast<const T*>(container)) {
            if constexpr (MapLike<T>) visitor(context, &element.first, &element.second);
            else visitor(context, nullptr, &element);
        }
    }
    // A map key that is already present keeps its value, and a set ignores a duplicate. The
    // address returned for a list element may go stale with the next add, as a vector can
    // reallocate.
    static void* add(void* container, void* key) {
        auto& self = *static_cast<T*>(container);
        if constexpr (MapLike<T>) return &self[std::move(*static_cast<T::key_type*>(key))];
        else if constexpr (SetLike<T>) return self.insert(std::move(*static_cast<T::key_type*>(key))), nullptr;
        else return &self.emplace_back();
    }
};

template <class T>
struct TypeMaker<std::optional<T>> {
    using Self = std::optional<T>;

    static const Type& make() {
        Type& type = newType(TypeKind::Optional, typeid(Self), sizeof(Self), &createValue<Self>, &typeOf<T>());
        type.container = {size, clear, visit, add};
        return type;
    }

    // The bool converts to a count of 0 or 1.
    static size_t size(const void* self) { return static_cast<const Self*>(self)->has_value(); }
    static void clear(void* self) { static_cast<Self*>(self)->reset(); }
    static void visit(const void* self, ContainerOperations::Visitor visitor, void* context) {
        if (const auto& value = *static_cast<const Self*>(self)) visitor(context, nullptr, &*value);
    }
    // Replaces a value already held, so the count stays at one. The key is unused.
    static void* add(void* self, void*) { return &static_cast<Self*>(self)->emplace(T()); }
};

// Shared by Ref and Handle, which pass T without its const so that Ref<const T> and Ref<T> have
// the same element type. The test for a polymorphic class needs T to be complete here.
template <class Self, class T>
const Type& referenceType(TypeKind kind) {
    Type& type = newType(kind, typeid(Self), sizeof(Self), &createValue<Self>, &typeOf<T>());
    if constexpr (std::is_polymorphic_v<T>) {
        // Gives null for a null object as well as for one that is no T.
        type.targetFromObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
        // The target must be a T* that is not null, since typeid throws on a dereferenced null
        // pointer. The result names the object's actual class, so a Ref to a base leads to the
        // fields of the derived class.
        type.targetInstance = [](void* target) {
            T* const typed = static_cast<T*>(target);
            return Instance{&Type::of(typeid(*typed)), dynamic_cast<void*>(typed)};
        };
    }
    return type;
}

template <class T>
struct TypeMaker<Ref<T>> {
    static const Type& make() { return referenceType<Ref<T>, std::remove_const_t<T>>(TypeKind::Ref); }
};

template <class T>
struct TypeMaker<Handle<T>> {
    static const Type& make() { return referenceType<Handle<T>, std::remove_const_t<T>>(TypeKind::Handle); }
};

template <class T>
struct TypeMaker<Event<T>> {
    static const Type& make() {
        Type& type = newType(TypeKind::Event, typeid(Event<T>), sizeof(Event<T>), &createValue<Event<T>>);
        // Event<void> leaves the element null, which displayName shows as "Event<>".
        if constexpr (!std::is_void_v<T>) type.element = &typeOf<T>();
        return type;
    }
};

} // namespace detail

template <class T>
const Type& typeOf() {
    // Initialised once, even when threads race, and visible to them only when make() has filled
    // the table. Later calls return the same address.
    static const Type& type = detail::TypeMaker<T>::make();
    return type;
}

} // namespace tidelark
