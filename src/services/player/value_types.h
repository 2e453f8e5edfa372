// Small generic records of the game's models.
#pragma once

#include "engine/describe/describe_template.h"

#include <fmt/format.h>

namespace tidelark {

template <class T>
struct ValueRange {
    T min{};
    T max{};

    std::string ToString() const { return fmt::format("min {} max {}", min, max); }
    DESCRIBE_TEMPLATE(ValueRange) { FIELDS(min, max); }
};

/// Tells "known to be absent" from "unknown" in a cache.
template <class T>
struct Holder {
    T value{};
};

template <class T1, class T2>
struct Pair {
    T1 first{};
    T2 second{};

    bool operator==(const Pair&) const = default;
    DESCRIBE_TEMPLATE(Pair) { FIELDS(first, second); }
};

} // namespace tidelark

template <class T1, class T2>
struct std::hash<tidelark::Pair<T1, T2>> {
    size_t operator()(const tidelark::Pair<T1, T2>& pair) const {
        return (std::hash<T1>()(pair.first) * 397) ^ std::hash<T2>()(pair.second);
    }
};
