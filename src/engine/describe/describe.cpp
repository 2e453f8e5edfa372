/*
 * Appends fields, methods and enumerators to a Type while its description runs, in the order in
 * which they are listed.
 */
#include "engine/describe/describe.h"

namespace tidelark::detail {

std::string_view withoutKeywordMark(std::string_view name) {
    // Drops a single underscore: "delete_" becomes "delete".
    return name.ends_with('_') ? name.substr(0, name.size() - 1) : name;
}

void addField(Type& type, std::string_view name, size_t offset, const Type& fieldType, const char* alias) {
    type.ownFields.push_back({name, offset, &fieldType, alias});
}

void addMethod(Type& type, const Method& method) {
    type.ownMethods.push_back(method);
}

void addEnumerators(Type& type, std::string_view names, std::span<const int64_t> values) {
    for (const int64_t value : values) {
        // From "GENERIC, COMMON" the first pass takes "GENERIC" and leaves ", COMMON". Names and
        // values pair by position, so both must have the same order and count.
        names.remove_prefix(names.find_first_not_of(", "));
        const auto name = names.substr(0, names.find_first_of(", "));
        names.remove_prefix(name.size());
        type.enumerators.push_back({withoutKeywordMark(name), value});
    }
}

} // namespace tidelark::detail
