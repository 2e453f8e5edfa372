// Maps and sets that keep insertion order, and the lookups that go with them.
// Iteration gives read-only values; change one through `map[key]` or `findValue`.
#pragma once

#include "platform/errors.h"

#include <fmt/format.h>
#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <algorithm>
#include <vector>

namespace tidelark {

template <class Key, class Value, class Hash = std::hash<Key>>
using OrderedMap = tsl::ordered_map<Key, Value, Hash, std::equal_to<Key>, std::allocator<std::pair<Key, Value>>,
                                    std::vector<std::pair<Key, Value>>>;

template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
using OrderedSet = tsl::ordered_set<T, Hash, Equal, std::allocator<T>, std::vector<T>>;

/// The value under `key`, or null.
template <class Map>
auto* findValue(Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    using Value = std::conditional_t<std::is_const_v<Map>, const typename Map::mapped_type, typename Map::mapped_type>;
    return found == map.end() ? nullptr : const_cast<Value*>(&found->second);
}

/// The value under `key`, or `fallback`.
template <class Map>
typename Map::mapped_type valueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {}) {
    const auto* value = findValue(map, key);
    return value ? *value : fallback;
}

/// The value under `key`; throws KeyNotFound, naming the key where it can be printed.
template <class Map>
auto& valueAt(Map& map, const typename Map::key_type& key) {
    if (auto* value = findValue(map, key)) return *value;
    if constexpr (std::is_convertible_v<typename Map::key_type, std::string> ||
                  std::is_arithmetic_v<typename Map::key_type>)
        throw KeyNotFound(fmt::format("No entry for key '{}'", key));
    else throw KeyNotFound("No entry for the key");
}

template <class Range, class T>
bool contains(const Range& range, const T& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

/// The position of `value`, or -1.
template <class Range, class T>
int indexOf(const Range& range, const T& value) {
    const auto found = std::find(std::begin(range), std::end(range), value);
    return found == std::end(range) ? -1 : int(std::distance(std::begin(range), found));
}

/// A copy of the first element that satisfies `predicate`, or an empty one.
template <class Range, class Predicate>
typename Range::value_type firstOrDefault(const Range& range, Predicate predicate) {
    for (const auto& element : range)
        if (predicate(element)) return element;
    return {};
}

} // namespace tidelark
