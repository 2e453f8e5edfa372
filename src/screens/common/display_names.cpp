/*
 * Turns amounts, enum values and pack ids into the text that screens show, and counts what a
 * player can upgrade or has not yet looked at in one location. Names are built as translation keys
 * from a fixed prefix and an enum name or id, so a renamed enumerator changes the key that is
 * looked up. Pack names share one path: a translation written for that very pack comes first, then
 * the name of its grade, then a general name for its kind. The counts read the cached game data
 * and the player's own records, and change neither.
 */
#include "core/localization/translate.h"
#include "engine/describe/enums.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/pack_types.h"
#include "services/player/client_settings.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/user_service_api.h"
#include "services/player/weight_measurement.h"

namespace tidelark {
namespace {

// Both price functions test for this before they read a balance, so a real-money price never
// counts as a shortfall.
constexpr CurrencyType RealMoney{0};

std::string keyFor(const std::string& key, bool condensed) {
    return condensed ? key + ".short" : key;
}

// Tests for the key first, so that a pack without its own text gives an empty result and the
// caller can fall back to the grade.
std::optional<std::string> ownPackName(const std::string& locPrefix, const std::string& packId) {
    const std::string key = locPrefix + "." + packId;
    return hasTranslation(key) ? std::optional(translate(key)) : std::nullopt;
}

// A boost pack graded gold takes "pack.type.boosts", with the translation of "packType.gold"
// filled in as its type. Without a grade the plain "pack.boosts" is used, and `condensed` has no
// effect.
template <class PackType>
std::string packNameByType(const std::string& contents, std::optional<PackType> type, bool condensed) {
    if (!type) return translate("pack." + contents);
    return translate(keyFor("pack.type." + contents, condensed), {{"type", translate("packType." + enumName(*type))}});
}

// Needs a further level and enough copies for it: with 8 copies against a next level of 10 the
// answer is no, with 10 it is yes. A lure at its last level has no next config and never counts.
// The cost of the upgrade is not looked at.
bool canBeUpgraded(const Ref<UserLure>& lure) {
    if (!lure || !lure->lureUpgradeConfig) return false;
    const auto& nextLevel = lure->lureUpgradeConfig->nextLevelLureUpgradeConfig;
    return nextLevel && lure->instances >= nextLevel->instances;
}

} // namespace

bool GameUIUtils::isCurrencyInNeed(const UserServiceApi& userService, const CurrencyPrice& fee) {
    return fee.currency != RealMoney && fee.price > float(userService.getCurrency(fee.currency));
}

int64_t GameUIUtils::getCurrencyAmountNeeded(const UserServiceApi& userService, const CurrencyPrice& fee) {
    if (fee.currency == RealMoney) return 0;
    // The price loses its fraction before the balance is taken off. A price of 120 against a
    // balance of 75 gives 45; against 200 the difference is negative and becomes 0.
    return std::max<int64_t>(0, int64_t(fee.price) - userService.getCurrency(fee.currency));
}

std::string GameUIUtils::getLocalizedCurrencyName(CurrencyType currencyType) {
    switch (currencyType) {
    case CurrencyType::Premium: return translate("base.cash");
    case CurrencyType::Virtual: return translate("base.coins");
    case CurrencyType::RewardSeasonPoints: return translate("base.rewardseasonpoints");
    case CurrencyType::TicketsH2H: return translate("base.ticketsh2h");
    case CurrencyType::TicketsBattle: return translate("base.ticketsbattle");
    case CurrencyType::TicketsTournament: return translate("base.ticketstournament");
    }
    // Reached by every currency without a case above, so a new one shows an empty name until it
    // gets its own.
    return {};
}

std::string GameUIUtils::getLocalizedRarityName(RarityType rarity) {
    return translate("common." + enumName(rarity));
}

std::string GameUIUtils::getFishSizeFromStars(int stars) {
    return translate("fishsize." + std::to_string(stars));
}

std::string GameUIUtils::getlocalizedBoostName(BoostType boostType) {
    return translate("boost." + enumName(boostType));
}

std::string GameUIUtils::getlocalizedBoostPackName(const std::string& locPrefix, const std::string& boostPackId,
                                                   bool condensed) {
    if (const auto name = ownPackName(locPrefix, boostPackId)) return *name;
    return packNameByType("boosts", boostPackTypeOf(boostPackId), condensed);
}

std::string GameUIUtils::getlocalizedLurePackName(const std::string& locPrefix, const std::string& fishPackId,
                                                  bool condensed) {
    if (const auto name = ownPackName(locPrefix, fishPackId)) return *name;
    return packNameByType("lures", lurePackTypeOf(fishPackId), condensed);
}

std::string GameUIUtils::getlocalizedRodPackName(const std::string& locPrefix, const std::string& rodPackId,
                                                 const std::string& levelString, bool condensed) {
    if (const auto name = ownPackName(locPrefix, rodPackId)) return *name;
    // A level outranks the grade in the id: with level "3", an id ending in ".gold" is still named
    // by its level.
    if (!levelString.empty()) return translate(keyFor("pack.level.rods", condensed), {{"level", levelString}});
    return packNameByType("rods", rodPackTypeOf(rodPackId), condensed);
}

std::string GameUIUtils::getLocalizedWeightMeasurement(double lbs, bool displayAbbreviation) {
    // The namespace must stay: without it the name would find this method itself, which would call
    // itself without end.
    return tidelark::getLocalizedWeightMeasurement(lbs, displayAbbreviation);
}

int GameUIUtils::getLureUpgradesAvailableForLocation(const FishServiceApi& fishService, const Ref<User>& user,
                                                     const std::string& locationId) {
    // A location the player has no record of counts as 0, which also spares the walk through all
    // the fish.
    if (!fishService.getUserLocation(user, locationId)) return 0;
    int count = 0;
    for (const auto& [id, fish] : cachedGameData()->fish)
        if (fish->locationId == locationId && canBeUpgraded(fishService.getUserLure(user, fish->id))) ++count;
    return count;
}

int GameUIUtils::getNewRodsAvailableForLocation(const FishServiceApi& fishService, const Ref<User>& user,
                                                const std::string& locationId) {
    const auto location = fishService.getUserLocation(user, locationId);
    if (!location) return 0;
    // Counts only rods of this location, since `newRods` is one set for the whole player.
    return int(std::ranges::count_if(location->rods,
                                     [&](const auto& rod) { return user->clientSettings->newRods.contains(rod->id); }));
}

} // namespace tidelark
