// Collection helpers beyond engine/object/containers.h and the standard algorithms.
#pragma once

#include "engine/json/json.h"
#include "engine/object/containers.h"

namespace tidelark {

/// The value under `key`; when absent, what `provider` returns is added first.
template <class Map, class Provider>
auto& getOrCreate(Map& map, const typename Map::key_type& key, Provider provider) {
    if (auto* value = findValue(map, key)) return *value;
    auto created = provider();
    return map[key] = std::move(created);
}

/// A copy of the last element that satisfies `predicate`, or an empty one.
template <class Range, class Predicate>
typename Range::value_type lastOrDefault(const Range& range, Predicate predicate) {
    const auto found = std::find_if(range.rbegin(), range.rend(), predicate);
    return found == range.rend() ? typename Range::value_type() : *found;
}

template <class Range, class Selector>
auto sumOf(const Range& range, Selector selector) {
    std::decay_t<std::invoke_result_t<Selector&, const typename Range::value_type&>> sum{};
    for (const auto& element : range) sum += std::invoke(selector, element);
    return sum;
}

/// The object under `key`, null when absent. An empty array, which some senders write for one, is an empty object.
Json getDictionary(const Json& dict, std::string_view key);

/// These consume the first element. When it cannot be parsed they throw FormatError and leave it.
struct ListUtils {
    static std::string PopString(std::vector<std::string>& list);
    static int PopInt(std::vector<std::string>& list);
    /// In the current culture.
    static float PopFloat(std::vector<std::string>& list);
};

} // namespace tidelark
