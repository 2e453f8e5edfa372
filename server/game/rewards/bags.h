// Bags: the free one that comes back on a timer, those in the four slots, and the one that medals pay for.
#pragma once

#include "server/game/player.h"

namespace tidelark::server {

enum class BagContents { Lures, Rods };

/// Puts a locked bag into the first empty slot. False when there is none.
bool addBag(Player& player, std::string_view bagType, BagContents contents);
/// The duel tutorial's gift: a bronze bag of lures that opens at once and for nothing.
bool addTutorialGift(Player& player);
void readyFreeBag(Player& player);
/// Every few catches bring a bag, and a well-fought one a medal.
void awardBagsForCatch(Player& player, double reelBonus);

} // namespace tidelark::server
