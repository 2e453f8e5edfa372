// Mixes a list in a way that depends on the seed alone. Each element moves at most once, so it is not a fair shuffle.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace tidelark {

template <class T>
class ArrayShuffler {
public:
    static constexpr int MAX_SEED_VALUE = 100000;

    ArrayShuffler(std::vector<T> array, int seed) : array(std::move(array)), seed(seed % MAX_SEED_VALUE) {}

    /// From 0 to `maxValue`.
    int getRandomIndex(int index, int maxValue) const {
        const auto sum = std::int32_t(std::int64_t(seed) + index);
        return std::abs(int(std::sin(float(sum)) * 100000.0f)) % (maxValue + 1);
    }

    std::vector<T> shuffle() const {
        std::vector<T> copy = array;
        const int length = int(array.size());
        std::vector<bool> used(length);
        for (int index = 0; index < length; ++index) {
            const int other = getRandomIndex(index, length - 1);
            if (used[index] || used[other]) continue;
            copy[other] = array[index];
            copy[index] = array[other];
            used[index] = used[other] = true;
        }
        return copy;
    }

private:
    std::vector<T> array;
    int seed;
};

} // namespace tidelark
