/*
 * Makes the Type tables that live outside the registry: newType hands out new ones for scalars,
 * containers, references and events, and scalarType picks the shared one for a number or text.
 * Type::find does not see any of them.
 */
#include "engine/describe/type_of.h"

#include <deque>
#include <mutex>

namespace tidelark::detail {
namespace {

template <class T>
const Type* makeScalar(TypeKind kind, const char* name) {
    Type& type = newType(kind, typeid(T), sizeof(T), &createValue<T>);
    type.name = name;
    type.isSigned = std::is_signed_v<T>;
    type.assign = &assignValue<T>;
    return &type;
}

} // namespace

Type& newType(TypeKind kind, const std::type_info& info, size_t size, RefBase (*create)(), const Type* element) {
    // Process-wide, under the lock, as the type tables are.
    static std::mutex mutex;
    // A deque keeps earlier elements in place as it grows at the end, so the returned references
    // stay valid.
    static auto& types = *new std::deque<Type>;
    const std::scoped_lock lock(mutex);
    Type& type = types.emplace_back();
    type.kind = kind;
    type.info = &info;
    type.size = size;
    type.create = create;
    type.element = element;
    return type;
}

const Type& scalarType(const std::type_info& info) {
    using enum TypeKind;
    static const std::array scalars{
        makeScalar<bool>(Bool, "bool"),          makeScalar<int8_t>(Integer, "int8"),
        makeScalar<uint8_t>(Integer, "uint8"),   makeScalar<int16_t>(Integer, "int16"),
        makeScalar<uint16_t>(Integer, "uint16"), makeScalar<int32_t>(Integer, "int"),
        makeScalar<uint32_t>(Integer, "uint32"), makeScalar<int64_t>(Integer, "int64"),
        makeScalar<uint64_t>(Integer, "uint64"), makeScalar<float>(Float, "float"),
        makeScalar<double>(Float, "double"),     makeScalar<std::string>(String, "string"),
    };
    for (const Type* type : scalars)
        if (*type->info == info) return *type;
    // Arithmetic types outside the list, such as char, get the registry's entry, which is Opaque
    // unless something describes it.
    return Type::of(info);
}

} // namespace tidelark::detail
