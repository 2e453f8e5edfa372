// A stable sort. That of this standard library calls a function which it has itself deprecated, so Clang 19 warns.
#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace tidelark {

/// Takes the arguments of `std::ranges::stable_sort`.
template <class T, class Less = std::ranges::less, class Key = std::identity>
void stableSort(std::vector<T>& items, Less less = {}, Key key = {}) {
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    const auto before = [&](std::size_t a, std::size_t b) -> bool {
        return std::invoke(less, std::invoke(key, items[a]), std::invoke(key, items[b]));
    };
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return a < b ? !before(b, a) : a != b && before(a, b); });

    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const std::size_t index : order) sorted.push_back(std::move(items[index]));
    items = std::move(sorted);
}

} // namespace tidelark
