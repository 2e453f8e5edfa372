/*
 * Answers questions about an enumeration's names and values from its registered Type, throwing if
 * it has not been described.
 */
#include "engine/describe/enums.h"

#include "engine/describe/type.h"

namespace tidelark::detail {
namespace {

const Type& describedEnum(const std::type_info& info) {
    const Type& type = Type::of(info);
    // Also catches a query made before the enumeration's registration has run.
    if (type.kind != TypeKind::Enum) throw InvalidOperation(type.name + " has no DESCRIBE_ENUM");
    return type;
}

} // namespace

std::string enumName(const std::type_info& type, int64_t value) {
    const auto* enumerator = describedEnum(type).findEnumerator(value);
    // An unnamed 7 becomes "7", which parseEnum does not turn back into a value.
    return enumerator ? std::string(enumerator->name) : std::to_string(value);
}

std::optional<int64_t> parseEnum(const std::type_info& type, std::string_view name) {
    const auto* enumerator = describedEnum(type).findEnumerator(name);
    return enumerator ? std::optional(enumerator->value) : std::nullopt;
}

std::vector<int64_t> enumValues(const std::type_info& type) {
    std::vector<int64_t> values;
    // Keeps the order of the description, and repeats a value that has two names.
    for (const auto& enumerator : describedEnum(type).enumerators) values.push_back(enumerator.value);
    return values;
}

} // namespace tidelark::detail
