/*
 * Every draw takes one step of the 64-bit state, scaled to a fraction and, for a weighted choice,
 * walked through the weights, so the order of calls decides what each returns.
 */
#include "server/support/dice.h"

#include <numeric>

namespace tidelark::server {

// SplitMix64. The standard distributions differ between libraries, and a seed must replay anywhere.
std::uint64_t Dice::next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

double Dice::fraction() {
    // The top 53 bits fit a double exactly, so the result never rounds up to 1.
    return double(next() >> 11) * 0x1p-53;
}

std::size_t Dice::weighted(const std::vector<double>& weights) {
    if (weights.empty()) throw InvalidArgument("There is nothing to draw from");
    // With weights 1 and 3 and a fraction of 0.5, `rest` is 2, then 1 after the first weight:
    // index 1.
    double rest = fraction() * std::accumulate(weights.begin(), weights.end(), 0.0);
    std::size_t index = 0;
    while (index + 1 < weights.size() && rest >= weights[index]) rest -= weights[index++];
    return index;
}

std::string_view Dice::weightedKey(const Json& weights) {
    std::vector<double> values;
    for (const auto& member : weights.members()) values.push_back(member.value.number());
    return std::next(weights.members().begin(), std::ptrdiff_t(weighted(values)))->key;
}

} // namespace tidelark::server
