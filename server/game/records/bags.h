// The player's bags, as the client is told them: those in the slots, the free bag and the medals towards the medals'
// bag; and what the server keeps of them.
#pragma once

#include "server/game/player.h"
#include "server/game/records/record.h"

namespace tidelark::server {

template <JsonRef J>
class Bag : public Record<J> {
public:
    explicit Bag(J& json) : Record<J>(json) {}

    J& id() const { return this->at("id"); }
    /// -1 for the free bag.
    J& slotIndex() const { return this->at("slotIndex"); }
    /// Until it starts unlocking.
    J& locked() const { return this->at("locked"); }
    J& openTime() const { return this->at("openTime"); }
    J& bagType() const { return this->at("bagType"); }
    /// Whether it holds lures, or else rods.
    J& lures() const { return this->at("lures"); }
    J& speedupStartingCost() const { return this->at("speedupStartingCost"); }
    /// The tutorial gift's mark, as an older store kept it.
    J& ftueGift() const { return this->at("ftueGift"); }
};

/// A bag put in a slot, locked until the player starts to open it.
inline Json newBag(std::string_view id, std::string_view openTime, std::int64_t slotIndex, std::string_view bagType,
                   bool lures, std::string_view durationToOpen, const Json& speedupStartingCost) {
    return {{"id", id},
            {"openTime", openTime},
            {"locked", true},
            {"slotIndex", slotIndex},
            {"bagType", bagType},
            {"numInstances", 1},
            {"lures", lures},
            {"durationToOpen", durationToOpen},
            {"speedupStartingCost", speedupStartingCost}};
}

/// The free bag, which waits outside the slots, open to start and never sped up.
inline Json newFreeBag(std::string_view openTime, std::string_view durationToOpen) {
    return {{"id", "free"},      {"openTime", openTime}, {"locked", false}, {"slotIndex", -1},
            {"bagType", "free"}, {"numInstances", 1},    {"lures", true},   {"durationToOpen", durationToOpen}};
}

/// The "mysteryBox" member of the client's record.
template <JsonRef J>
class MysteryBox : public Record<J> {
public:
    explicit MysteryBox(J& json) : Record<J>(json) {}

    /// The bags in the slots, in the order of their slots.
    J& entries() const { return this->at("entries"); }
    J& bronzeBag() const { return this->at("bronzeBag"); }
    J& medals() const { return this->at("medals"); }
};

inline MysteryBox<Json> mysteryBoxOf(Player& player) {
    return MysteryBox(player.user["mysteryBox"]);
}

/// Of the client's record.
inline MysteryBox<const Json> mysteryBoxIn(const Json& user) {
    return MysteryBox(user["mysteryBox"]);
}

/// The id of the duel tutorial's gift bag.
inline Json& tutorialGiftBagOf(Player& player) {
    return player.notes["tutorialGiftBag"];
}

inline const Json& tutorialGiftBagOf(const Player& player) {
    return player.notes["tutorialGiftBag"];
}

inline Json& catchesSinceBagOf(Player& player) {
    return player.notes["catchesSinceBag"];
}

} // namespace tidelark::server
