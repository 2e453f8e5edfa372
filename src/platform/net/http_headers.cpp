/*
 * Keeps fields in a flat list and searches it in order, comparing names letter by letter in lower
 * case. Setting and getting share that match, so a name is held at most once.
 */
#include "platform/net/http_headers.h"

#include "platform/errors.h"

#include <algorithm>
#include <cctype>

namespace tidelark {

static auto named(std::string_view name) {
    return [name](const HttpHeaders::Field& field) {
        // Takes an unsigned char, as tolower is undefined for most negative values.
        const auto lower = [](unsigned char letter) { return std::tolower(letter); };
        return std::ranges::equal(field.first, name, {}, lower, lower);
    };
}

HttpHeaders::HttpHeaders(std::initializer_list<Field> fields) {
    for (const auto& [name, value] : fields) set(name, value);
}

void HttpHeaders::set(std::string name, std::string value) {
    if (name.find_first_of("\r\n") != name.npos || value.find_first_of("\r\n") != value.npos)
        throw InvalidArgument("A header field cannot hold a line break");
    const auto existing = std::ranges::find_if(_fields, named(name));
    // A replaced field keeps its place and first spelling: "range" set after "Range" stays
    // "Range".
    if (existing != _fields.end()) existing->second = std::move(value);
    else _fields.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> HttpHeaders::get(std::string_view name) const {
    const auto field = std::ranges::find_if(_fields, named(name));
    if (field == _fields.end()) return std::nullopt;
    return field->second;
}

} // namespace tidelark
