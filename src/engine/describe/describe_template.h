// The description of a class template, written in its body since there is no one .cpp for it:
//
//     template <class T>
//     struct Range {
//         T min, max;
//         DESCRIBE_TEMPLATE(Range) { FIELDS(min, max); }
//     };
#pragma once

#include "engine/describe/describe.h"

/// DESCRIBE_TEMPLATE(Class) or DESCRIBE_TEMPLATE(Class, DescribedBase), in a public section, followed by a block.
#define DESCRIBE_TEMPLATE(Class, ...)                                                                                  \
    using Described = Class;                                                                                           \
    using DescribedAs = ::tidelark::detail::Describing<Class __VA_OPT__(, ) __VA_ARGS__>;                              \
    static void describeTemplate([[maybe_unused]] ::tidelark::Type& type)

namespace tidelark::detail {

template <class T>
    requires std::same_as<typename T::Described, T> && requires { T::describeTemplate; }
struct TypeMaker<T> {
    static const Type& make() {
        T::DescribedAs::registerType(&T::describeTemplate);
        return Type::of(typeid(T));
    }
};

} // namespace tidelark::detail
