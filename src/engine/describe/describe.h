// A type lists its fields and callable methods once, in its .cpp. That registers it: nothing else names it.
//
//     DESCRIBE(Wallet) {                               DESCRIBE(UIGotAwayController, UISimpleSceneController) {
//         FIELD(premium);                                  FIELDS(onFishEscaped, onLineBroke);
//         FIELD_AS(virtualCoins, "virtual");               METHODS(OnTap, OnTryAgain);
//     }                                                }
//     DESCRIBE_ENUM(RarityType, GENERIC, COMMON, RARE);
//
// A class whose private members are listed says `DESCRIBED;` in its body. Use these inside `namespace tidelark`.
#pragma once

#include "engine/describe/enums.h"
#include "engine/describe/type_of.h"

#include <initializer_list>

// Described classes are not standard-layout, but a member of one has a fixed offset all the same.
#pragma clang diagnostic ignored "-Winvalid-offsetof"

namespace tidelark::detail {

template <class Function>
struct MethodShape : MethodShape<decltype(&Function::operator())> {};
template <class R, class C, class... Parameters>
struct MethodShape<R (C::*)(Parameters...)> {
    static constexpr size_t count = sizeof...(Parameters);
    using Last = std::decay_t<std::tuple_element_t<count, std::tuple<void, Parameters...>>>;
};
template <class R, class C, class... Parameters>
struct MethodShape<R (C::*)(Parameters...) const> : MethodShape<R (C::*)(Parameters...)> {};

/// `function` is a member of Self, or a lambda that takes a Self& first.
template <class Self, auto function>
Method makeMethod(std::string_view name) {
    using Shape = MethodShape<std::remove_const_t<decltype(function)>>;
    constexpr bool isMember = std::is_member_pointer_v<decltype(function)>;
    constexpr size_t count = Shape::count - (isMember ? 0 : 1);
    static_assert(count <= 1, "A template can pass one argument at most: adapt the method with METHOD_AS");

    if constexpr (count == 0) {
        return {name, nullptr, [](Object& target, const void*) {
                    if constexpr (isMember) (void)(static_cast<Self&>(target).*function)();
                    else (void)function(static_cast<Self&>(target));
                }};
    } else {
        using Parameter = std::conditional_t<std::is_same_v<typename Shape::Last, std::string_view>, std::string,
                                             typename Shape::Last>;
        return {name, &typeOf<Parameter>(), [](Object& target, const void* argument) {
                    const auto& value = *static_cast<const Parameter*>(argument);
                    if constexpr (isMember) (void)(static_cast<Self&>(target).*function)(value);
                    else (void)function(static_cast<Self&>(target), value);
                }};
    }
}

std::string_view withoutKeywordMark(std::string_view name);
void addField(Type& type, std::string_view name, size_t offset, const Type& fieldType, const char* alias = "");
void addMethod(Type& type, const Method& method);
void addEnumerators(Type& type, std::string_view names, std::span<const int64_t> values);

template <class Self, class Base = void>
struct Describing {
    using Described = Self;

    static bool registerType(void (*describe)(Type&)) {
        Type& type = Type::of(typeid(Self));
        type.kind = TypeKind::Class;
        type.size = sizeof(Self);
        if constexpr (std::is_default_constructible_v<Self>) type.create = &createValue<Self>;
        if constexpr (!std::is_void_v<Base>) {
            // Never read: converting its address is the portable way to learn where the base lies. Once per type.
            auto* const base = reinterpret_cast<Base*>(uintptr_t(1) << 20); // NOLINT(performance-no-int-to-ptr)
            type.base = &Type::of(typeid(Base));
            type.baseOffset = reinterpret_cast<uintptr_t>(base) - reinterpret_cast<uintptr_t>(static_cast<Self*>(base));
        }
        describe(type);
        return true;
    }
};

template <class E>
bool registerEnum(std::string_view names, std::initializer_list<E> enumerators) {
    Type& type = Type::of(typeid(E));
    type.kind = TypeKind::Enum;
    type.size = sizeof(E);
    type.isSigned = std::is_signed_v<std::underlying_type_t<E>>;
    type.create = &createValue<E>;
    type.assign = &assignValue<E>;
    std::vector<int64_t> values;
    for (const E enumerator : enumerators) values.push_back(int64_t(enumerator));
    addEnumerators(type, names, values);
    return true;
}

} // namespace tidelark::detail

/// DESCRIBE(Class) or DESCRIBE(Class, DescribedBase), followed by a block.
#define DESCRIBE(Class, ...)                                                                                           \
    template <>                                                                                                        \
    struct Description<Class> : ::tidelark::detail::Describing<Class __VA_OPT__(, ) __VA_ARGS__> {                     \
        static void describe(::tidelark::Type& type);                                                                  \
        static const bool registered;                                                                                  \
    };                                                                                                                 \
    const bool Description<Class>::registered = registerType(&describe);                                               \
    void Description<Class>::describe([[maybe_unused]] ::tidelark::Type& type)

/// Lists every enumerator. A trailing underscore, for one that is a C++ keyword, is not part of its name.
#define DESCRIBE_ENUM(Enum, ...)                                                                                       \
    template <>                                                                                                        \
    struct Description<Enum> {                                                                                         \
        static bool describe() {                                                                                       \
            using enum Enum;                                                                                           \
            return ::tidelark::detail::registerEnum<Enum>(#__VA_ARGS__, {__VA_ARGS__});                                \
        }                                                                                                              \
        static const bool registered;                                                                                  \
    };                                                                                                                 \
    const bool Description<Enum>::registered = describe()

/// A member under its own name, less the trailing underscore of a C++ keyword.
#define FIELD(member) TIDELARK_FIELD(member, ::tidelark::detail::withoutKeywordMark(#member), "")
#define FIELDS(...) TIDELARK_FOR_EACH(FIELD, __VA_ARGS__)
#define FIELD_AS(member, name) TIDELARK_FIELD(member, name, "")
/// Also read under `alias`.
#define FIELD_WITH_ALIAS(member, alias) TIDELARK_FIELD(member, #member, alias)

/// A method with one parameter or none. What it returns is dropped.
#define METHOD(member) METHOD_AS(#member, &Described::member)
#define METHODS(...) TIDELARK_FOR_EACH(METHOD, __VA_ARGS__)
/// For overloads and default arguments: METHOD_AS("play", [](Player& self) { self.play(); });
#define METHOD_AS(name, ...)                                                                                           \
    ::tidelark::detail::addMethod(type, ::tidelark::detail::makeMethod<Described, __VA_ARGS__>(name))

/// On the root of a family, which needs a virtual destructor: JSON names the class in this member.
#define POLYMORPHIC(member) type.discriminator = member
/// What that member says for this class, when not the class's own name.
#define TYPE_TAG(name) type.tag = name
/// A member function to call once JSON has filled the record, after those of its bases.
#define AFTER_READ(member) type.afterRead = [](void* instance) { static_cast<Described*>(instance)->member(); }
/// A plain value, such as a colour or an instant: copied by assignment instead of field by field.
#define COPIED_WHOLE() type.assign = &::tidelark::detail::assignValue<Described>

// clang-format off
#define TIDELARK_FIELD(member, name, alias) \
    ::tidelark::detail::addField(type, name, __builtin_offsetof(Described, member), \
                                 ::tidelark::typeOf<decltype(Described::member)>(), alias)

// Applies a macro to each of up to 86 arguments, by making the preprocessor rescan.
#define TIDELARK_FOR_EACH(macro, ...) TIDELARK_RESCAN_64(TIDELARK_EACH(macro, __VA_ARGS__))
#define TIDELARK_EACH(macro, first, ...) macro(first) __VA_OPT__(; TIDELARK_EACH_AGAIN TIDELARK_PARENS (macro, __VA_ARGS__))
#define TIDELARK_EACH_AGAIN() TIDELARK_EACH
#define TIDELARK_PARENS ()
#define TIDELARK_RESCAN_64(...) TIDELARK_RESCAN_16(TIDELARK_RESCAN_16(TIDELARK_RESCAN_16(TIDELARK_RESCAN_16(__VA_ARGS__))))
#define TIDELARK_RESCAN_16(...) TIDELARK_RESCAN_4(TIDELARK_RESCAN_4(TIDELARK_RESCAN_4(TIDELARK_RESCAN_4(__VA_ARGS__))))
#define TIDELARK_RESCAN_4(...) TIDELARK_RESCAN(TIDELARK_RESCAN(TIDELARK_RESCAN(TIDELARK_RESCAN(__VA_ARGS__))))
#define TIDELARK_RESCAN(...) __VA_ARGS__
// clang-format on
