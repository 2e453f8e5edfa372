/*
 * Splits a query into keys and values, accepting both ";" and "&" between entries.
 */
#include "social/links/url_helper.h"

#include "engine/strings/strings.h"

#include <fmt/ranges.h>

namespace tidelark {

OrderedMap<std::string, std::string> UrlHelper::decodeQueryParameters(const Url& uri) {
    std::string query = replaceAll(uri.query, ";", "&");
    query.erase(0, query.find_first_not_of('?'));

    OrderedMap<std::string, std::string> parameters;
    for (const auto& entry : split(query, '&', EmptyParts::Skip)) {
        const auto pieces = split(entry, '=', EmptyParts::Skip);
        if (pieces.empty()) continue;
        // Joining the rest again keeps an equals sign inside a value: "a=b=c" gives "b=c" under
        // "a". A bare "a" gives an empty value.
        const auto value = fmt::to_string(fmt::join(pieces.begin() + 1, pieces.end(), "="));
        if (auto* earlier = findValue(parameters, pieces[0])) *earlier += "," + value;
        else parameters[pieces[0]] = value;
    }
    return parameters;
}

} // namespace tidelark
