/*
 * Reads an object-valued member from JSON and takes typed values off the front of a string list.
 */
#include "core/collections/collection_helpers.h"

#include "engine/strings/format.h"
#include "engine/strings/strings.h"

namespace tidelark {
namespace {

// `parsed` holds its own value, so it survives the erase. An empty list does not get this far,
// since list.at(0) in the callers throws std::out_of_range.
template <class T>
T popParsed(std::vector<std::string>& list, std::optional<T> parsed) {
    if (!parsed) throw FormatError(fmt::format("'{}' is not a number", list.front()));
    list.erase(list.begin());
    return *parsed;
}

} // namespace

Json getDictionary(const Json& dict, std::string_view key) {
    const Json& value = dict[key];
    if (value.isNull() || value.isObject()) return value;
    if (value.isArray() && value.size() == 0) return Json::object();
    // Indexed by the kind, so the order must match that enum; objects have already returned.
    constexpr std::array kindNames{"Null", "Bool", "Integer", "Real", "String", "Array"};
    throw JsonError(
        fmt::format("GetDictionary(\"{}\") -- Type is actually: {}", key, kindNames.at(size_t(value.kind()))));
}

std::string ListUtils::PopString(std::vector<std::string>& list) {
    return popParsed(list, std::optional(list.at(0)));
}

int ListUtils::PopInt(std::vector<std::string>& list) {
    return popParsed(list, parseInt(list.at(0)));
}

float ListUtils::PopFloat(std::vector<std::string>& list) {
    // Group separators go first: with '.' for groups and ',' for decimals, "1.234,5" becomes
    // "1234,5" and then "1234.5". The other order would give "12345".
    const auto& culture = Culture::current();
    return popParsed(list, parseFloat(replaceAll(replaceAll(list.at(0), culture.groupSeparator, ""),
                                                 culture.decimalSeparator, ".")));
}

} // namespace tidelark
