// What a mission, an adventure goal or a lure-school tier counts.
#pragma once

#include "engine/object/object.h"
#include "services/player/gamedata/fishing_enums.h"

#include <optional>

namespace tidelark {

/// How progress toward the required amount is counted.
enum class GameActionType { Cumulative, AmountOrGreater, AmountOrLess, Best, SingleAction, CumulativeAmountOrLess };

struct GameActionParams {
    std::string strParam;
    std::optional<int> level;
    std::optional<int> stars;
    std::optional<RarityType> rarity;
    std::string locationId;
    float weight = 0;
};

struct GameActionConfig {
    struct Item {
        std::string action;
        GameActionType actionType{};
        int amountRequired = 0;
        Ref<GameActionParams> actionParams;
    };
};

struct GameActionInfo {
    std::string action;
    std::string category;
    std::string goButton;
};

} // namespace tidelark
