// The grades of packs. A pack's id ends in its grade, which picks the pack's name, picture and case.
#pragma once

#include <optional>
#include <string_view>

namespace tidelark {

enum class LurePackType { free, bronze, silver, gold, platinum, diamond, giant, small, medium, large, medal };
enum class RodPackType { bronze, silver, gold };
enum class BoostPackType { bronze, silver, gold };

/// Empty for an id that ends in no grade of its kind.
std::optional<LurePackType> lurePackTypeOf(std::string_view rewardId);
std::optional<RodPackType> rodPackTypeOf(std::string_view rewardId);
std::optional<BoostPackType> boostPackTypeOf(std::string_view rewardId);

} // namespace tidelark
