#include "screens/common/pack_types.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(LurePackType, free, bronze, silver, gold, platinum, diamond, giant, small, medium, large, medal);
DESCRIBE_ENUM(RodPackType, bronze, silver, gold);
DESCRIBE_ENUM(BoostPackType, bronze, silver, gold);

namespace {

/// By name only: a number at the end of an id is a level or a slot, never a grade.
template <class PackType>
std::optional<PackType> packTypeOf(std::string_view id) {
    const auto tail = id.substr(id.rfind('.') + 1);
    for (const auto type : enumValues<PackType>())
        if (enumName(type) == tail) return type;
    return {};
}

} // namespace

std::optional<LurePackType> lurePackTypeOf(std::string_view rewardId) {
    return packTypeOf<LurePackType>(rewardId);
}

std::optional<RodPackType> rodPackTypeOf(std::string_view rewardId) {
    return packTypeOf<RodPackType>(rewardId);
}

std::optional<BoostPackType> boostPackTypeOf(std::string_view rewardId) {
    return packTypeOf<BoostPackType>(rewardId);
}

} // namespace tidelark
