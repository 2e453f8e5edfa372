// A small world for the services' tests: two locations, and a beginner at the first.
#pragma once

namespace tidelark {

// The ids tie the records together: each fish names an existing location, and a record's id
// repeats its key, so both must be changed together. The fish stand out of order on purpose of
// comparison, as text sorting would put fish_1_10 before fish_1_2. The settings are numbers held
// as strings, and the last common upgrade has no coinCost.
inline constexpr const char* SAMPLE_GAME_DATA = R"({
  "shaHash": "hash-1", "featureFlags": [], "baseLureChancePct": 30,
  "settings": {"medalsRequired": "10", "reelBonusPointsPct": "20"},
  "fish": {
    "fish_1_10": {"id": "fish_1_10", "locationId": "location_1", "rarity": "epic", "weightRange": {"min": 5, "max": 50}},
    "fish_1_2": {"id": "fish_1_2", "locationId": "location_1", "rarity": "common", "weightRange": {"min": 1, "max": 11}},
    "fish_1_1": {"id": "fish_1_1", "locationId": "location_1", "rarity": "generic", "weightRange": {"min": 1, "max": 2}},
    "fish_2_1": {"id": "fish_2_1", "locationId": "location_2", "rarity": "common", "weightRange": {"min": 1, "max": 2}}
  },
  "fishingLocations": {
    "location_1": {"id": "location_1", "locationLevel": 1, "lureUpgradeCostMultiplier": 1.5},
    "location_2": {"id": "location_2", "locationLevel": 2, "lureUpgradeCostMultiplier": 1.333}
  },
  "lureUpgrades": {
    "generic": [{"level": 1}],
    "common": [
      {"level": 1, "weightIncreasePct": 20},
      {"level": 2, "instances": 4, "coinCost": 150, "weightIncreasePct": 27.5, "pctChanceIncrease": 5},
      {"level": 3, "instances": 10, "weightIncreasePct": 35}
    ],
    "epic": [{"level": 1}]
  },
  "rodUpgrades": {"2": {"level": 2, "requiredLevel": 1, "amount": 2}},
  "rodLevelReelBonuses": {"1": 10, "2": 15, "3": 0}
})";

// The selected location, lure and rod must all exist in the inventory below. The common lure has 3
// instances where level 2 lists 4, and the wallet's 100 virtual are less than its coinCost of 150,
// so a test has to add to both before that upgrade is covered. The other lure states no instances
// at all.
inline constexpr const char* SAMPLE_USER = R"({
  "id": "me", "wallet": {"virtual": 100, "premium": 5, "ticketsH2H": 2}, "level": {"level": 1, "xp": 0, "xpRequired": 10},
  "clientSettings": {"newLuresLoc1Done": true},
  "store": {}, "rewards": {}, "promoCodes": {}, "mysteryBox": {}, "fish": {}, "fishCollection": {}, "lureSchool": {},
  "Inventory": {"selectedLocationId": "location_1", "boosts": {"weight": 1}, "locations": {"location_1": {
    "locationId": "location_1", "level": 1, "selectedLureId": "fish_1_2",
    "lures": {
      "fish_1_2": {"fishId": "fish_1_2", "level": 1, "instances": 3, "selectedRodId": "rod_a"},
      "fish_1_1": {"fishId": "fish_1_1", "level": 1, "selectedRodId": "rod_a"}
    },
    "rods": [{"id": "rod_a", "level": 1, "rarity": "common"}]
  }}}
})";

} // namespace tidelark
