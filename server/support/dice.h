// The game's luck: a seed gives the same draws on every machine. Not for secrets.
#pragma once

#include "server/support/json.h"

namespace tidelark::server {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : _state(seed) {}

    std::uint64_t next();
    /// From 0 up to, but not including, 1.
    double fraction();
    bool chance(double percent) { return fraction() * 100 < percent; }
    /// An index below `count`.
    std::size_t index(std::size_t count) { return std::size_t(fraction() * double(count)); }
    /// An index into `weights`, each as likely as its share of their sum.
    std::size_t weighted(const std::vector<double>& weights);
    /// The same for an object of weights by name.
    std::string_view weightedKey(const Json& weights);

private:
    std::uint64_t _state;
};

} // namespace tidelark::server
