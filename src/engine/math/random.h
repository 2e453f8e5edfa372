// Seedable pseudo-random numbers, the same on every platform. Not for secrets.
#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace tidelark {

class Random {
public:
    /// Seeded from the game's source, so that one seed still replays a whole run.
    Random() : Random(shared().nextBits()) {}
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// The game's source, for the main thread. It starts from the system's entropy until it is seeded.
    static Random& shared();

    void seed(std::uint64_t seed) { _state = seed; }
    std::uint64_t nextBits();

    /// 0..1, both included.
    float value();
    /// Both ends included.
    float range(float min, float max);
    /// `max` is excluded. Gives `min` when the two are equal.
    int range(int min, int max);
    /// An index into `count` elements; zero when there are none.
    std::size_t index(std::size_t count);
    bool chance(float probability);

    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();

    /// Throws std::out_of_range when there is nothing to pick.
    template <class Items>
    decltype(auto) pick(Items& items) {
        return items.at(index(items.size()));
    }
    template <class Items>
    void shuffle(Items& items) {
        for (std::size_t count = std::size(items); count > 1; --count) std::swap(items[count - 1], items[index(count)]);
    }

private:
    std::uint64_t _state;
};

inline float randomValue() {
    return Random::shared().value();
}
inline float randomRange(float min, float max) {
    return Random::shared().range(min, max);
}
/// `max` is excluded.
inline int randomRange(int min, int max) {
    return Random::shared().range(min, max);
}

} // namespace tidelark
