/*
 * Picks icons by currency, perk, boost, goal or medal count from the sprites set in the
 * component's fields. Three getters are switches that return an empty reference when no case
 * matches, while the goal lookup goes through the cached game data and falls back to the fish. The
 * getters change nothing, so their order does not matter.
 */
#include "ui_framework/sprites/ui_sprite_manager.h"

#include "engine/describe/describe.h"
#include "engine/render/sprite.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/records/game_action.h"

namespace tidelark {

// The order matters: getSpriteFromBoostType uses the value as a position in each boost list, so
// the lists must hold their pictures in this same order.
DESCRIBE_ENUM(BoostIconVariation, THREE_DIMENSIONAL, FLAT, WHITE);

DESCRIBE(UISpriteManager, Component) {
    FIELDS(virtualSprite, premiumSprite, ticketSprite, rewardSeasonPointsSprite, ticketH2HSprite);
    FIELDS(fishSprite, calendarSprite, socialSprite, duelSprite, tournamentSprite, giftSprite, rodSprite, coinsSprite,
           caseSprite, trophySprite, lureSprite, boostSprite);
    FIELDS(perkWeightRaritySprite, perkLuckRaritySprite, perkSonarRaritySprite, perkWeightFishSprite,
           perkWeightOvrSprite, perkWeightBiggerOvrSprite, perkWeightBoostOvrSprite);
    FIELDS(boostChanceSprite, boostLuckSprite, boostMultihookSprite, boostSonarSprite, boostSpeedupSprite,
           boostWeightSprite);
    FIELDS(h2hTrophySprite, h2h1Medal, h2h2Medal, h2h3Medal);
}

Ref<Sprite> UISpriteManager::getSpriteByCurrencyType(CurrencyType type) const {
    switch (type) {
    case CurrencyType::Premium: return premiumSprite;
    case CurrencyType::Virtual: return virtualSprite;
    case CurrencyType::RewardSeasonPoints: return rewardSeasonPointsSprite;
    case CurrencyType::TicketsH2H: return ticketH2HSprite;
    case CurrencyType::TicketsBattle:
    case CurrencyType::TicketsTournament: return ticketSprite;
    }
    return {};
}

Ref<Sprite> UISpriteManager::getSpriteByPerkType(RodPerkType perk) const {
    switch (perk) {
    case RodPerkType::weight_rarity: return perkWeightRaritySprite;
    case RodPerkType::luck_rarity: return perkLuckRaritySprite;
    case RodPerkType::sonar_rarity: return perkSonarRaritySprite;
    case RodPerkType::weight_fish: return perkWeightFishSprite;
    case RodPerkType::weight_ovr: return perkWeightOvrSprite;
    case RodPerkType::bigger_ovr: return perkWeightBiggerOvrSprite;
    case RodPerkType::weight_boost_ovr: return perkWeightBoostOvrSprite;
    }
    return {};
}

Ref<Sprite> UISpriteManager::getSpriteFromBoostType(BoostType type, BoostIconVariation variation) const {
    // THREE_DIMENSIONAL is 0 and WHITE is 2, so a list needs three entries to serve every
    // variation; at() throws std::out_of_range on a shorter one.
    const auto index = size_t(variation);
    switch (type) {
    case BoostType::weight: return boostWeightSprite.at(index);
    case BoostType::chance: return boostChanceSprite.at(index);
    case BoostType::sonar: return boostSonarSprite.at(index);
    case BoostType::luck: return boostLuckSprite.at(index);
    case BoostType::speedup: return boostSpeedupSprite.at(index);
    case BoostType::multihook: return boostMultihookSprite.at(index);
    }
    return {};
}

Ref<Sprite> UISpriteManager::getSpriteByMissionType(const std::string& goalType) const {
    using Self = UISpriteManager;
    // Holds pointers to members rather than sprites, so one constant table serves the class and
    // the picture is read from this object at the time of the call.
    static constexpr std::pair<std::string_view, Ref<Sprite> Self::*> icons[] = {
        {"lure", &Self::lureSprite},         {"h2h", &Self::duelSprite},
        {"trophies", &Self::trophySprite},   {"rod", &Self::rodSprite},
        {"box", &Self::caseSprite},          {"gift", &Self::giftSprite},
        {"coins", &Self::coinsSprite},       {"tournament", &Self::tournamentSprite},
        {"calendar", &Self::calendarSprite}, {"social", &Self::socialSprite},
        {"boost", &Self::boostSprite}};

    const auto gameData = cachedGameData();
    // The goal type is a key, not the category: a goal whose entry has the category "box" gets
    // caseSprite. Without game data or an entry for the goal, the fish is returned before at() is
    // reached.
    if (!gameData || !gameData->gameActionInfoMap.contains(goalType)) return fishSprite;
    for (const auto& [category, icon] : icons)
        if (category == gameData->gameActionInfoMap.at(goalType)->category) return this->*icon;
    return fishSprite;
}

Ref<Sprite> UISpriteManager::getH2HMedalSprite(int count) const {
    // Only 2 and 3 are told apart; any other count, 0 and 4 included, gets h2h1Medal.
    if (count == 3) return h2h3Medal;
    return count == 2 ? h2h2Medal : h2h1Medal;
}

std::string UISpriteManager::getSpriteFormatString(std::string_view name) {
    // The name goes in as it is, without quotes: "star" gives sprite name=star between the angle
    // brackets.
    return "<sprite name=" + std::string(name) + ">";
}

} // namespace tidelark
