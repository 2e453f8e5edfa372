// What the player has bought in the store, as the client is told it, and what the server keeps of the store's clock.
#pragma once

#include "server/game/player.h"
#include "server/game/records/record.h"

namespace tidelark::server {

/// Each count is a number by key, where a key not there counts none.
template <JsonRef J>
class StoreCounts : public Record<J> {
public:
    explicit StoreCounts(J& json) : Record<J>(json) {}

    /// By rarity, today's.
    J& dailyLuresPurchased() const { return this->at("dailyLuresPurchased"); }
    /// By store item id.
    J& itemsPurchased() const { return this->at("itemsPurchased"); }
    /// By tag, in the tag's present period.
    J& tagItemsPurchased() const { return this->at("tagItemsPurchased"); }
    /// By tag, when its period ends.
    J& tagItemLimitResetTimes() const { return this->at("tagItemLimitResetTimes"); }
    /// By store item id, the state of a contextual offer.
    J& offers() const { return this->at("offers"); }
};

/// Where a contextual offer stands for the player.
template <JsonRef J>
class OfferState : public Record<J> {
public:
    explicit OfferState(J& json) : Record<J>(json) {}

    /// Once it is bought up.
    J& timeBought() const { return this->at("timeBought"); }
};

/// `eligibilityState` is "ACTIVE" or "WAITING_FOR_RESET".
inline Json newOfferState(std::string_view eligibilityState, std::string_view start, std::string_view durationInStore) {
    return {{"eligibilityState", eligibilityState},
            {"timeBecameEligible", start},
            {"storeStartTime", start},
            {"durationInStore", durationInStore}};
}

template <JsonRef J>
class StoreNotes : public Record<J> {
public:
    explicit StoreNotes(J& json) : Record<J>(json) {}

    /// The day number of the daily lures counted.
    J& day() const { return this->at("day"); }
    /// By store item id, when a special offer runs out for this player.
    J& offerEnds() const { return this->at("offerEnds"); }
    /// By store item id, the location chosen for it before the purchase.
    J& selectedLocations() const { return this->at("selectedLocations"); }
};

inline StoreCounts<Json> storeCountsOf(Player& player) {
    return StoreCounts(player.user["store"]);
}

/// Of the client's record.
inline StoreCounts<const Json> storeCountsIn(const Json& user) {
    return StoreCounts(user["store"]);
}

inline StoreCounts<const Json> storeCountsOf(const Player& player) {
    return storeCountsIn(player.user);
}

inline StoreNotes<Json> storeNotesOf(Player& player) {
    return StoreNotes(player.notes["store"]);
}

inline StoreNotes<const Json> storeNotesOf(const Player& player) {
    return StoreNotes(player.notes["store"]);
}

} // namespace tidelark::server
