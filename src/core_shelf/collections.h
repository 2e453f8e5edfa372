// Small generic helpers: an emptiness test, a random shuffle of arrays and collections, a pair and a result holder.
#pragma once

#include "engine/math/random.h"
#include "engine/object/object.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

namespace tidelark::Tarsel {

struct CollectionExtensions {
    /// True for a missing collection and for an empty one.
    template <class Collection>
    static bool IsNullOrEmpty(const Collection* collection) {
        return !collection || std::size(*collection) == 0;
    }
};

struct Collections {
    /// Shared by every shuffle that brings no generator of its own. Main thread only.
    static Random& RNG();

    /// Orders the elements by one random byte each; elements with equal bytes end in an order the sort picks.
    template <class T>
    static void Shuffle(std::span<T> array, Random& random = RNG()) {
        std::vector<std::uint8_t> keys(array.size());
        fillBytes(random, keys);
        std::vector<size_t> order(array.size());
        std::iota(order.begin(), order.end(), size_t(0));
        std::ranges::sort(order, {}, [&keys](size_t index) { return keys[index]; });
        std::vector<T> shuffled;
        shuffled.reserve(array.size());
        for (const size_t index : order) shuffled.push_back(std::move(array[index]));
        std::ranges::move(shuffled, array.begin());
    }

    /// Any collection with size, clear and insertion at its end.
    template <class Collection>
        requires(!std::is_convertible_v<Collection&, std::span<typename Collection::value_type>>)
    static void Shuffle(Collection& collection, Random& random = RNG()) {
        std::vector<typename Collection::value_type> array(std::make_move_iterator(collection.begin()),
                                                           std::make_move_iterator(collection.end()));
        Shuffle(std::span(array), random);
        collection.clear();
        for (auto& element : array) collection.insert(collection.end(), std::move(element));
    }

    template <class T>
    static void Shuffle(std::vector<T>& array, Random& random = RNG()) {
        Shuffle(std::span(array), random);
    }

    /// The generator's bytes, in one call.
    static void fillBytes(Random& random, std::span<std::uint8_t> bytes);
};

template <class A, class B>
struct Tuple {
    Tuple(A first, B second) : First(std::move(first)), Second(std::move(second)) {}

    A First;
    B Second;
};

template <class T>
class OperationResult {
public:
    bool Success = false;
    T Result{};

    /// A new one on every read.
    static Ref<OperationResult> FailedOperationResult() { return makeRef<OperationResult>(); }
};

} // namespace tidelark::Tarsel
