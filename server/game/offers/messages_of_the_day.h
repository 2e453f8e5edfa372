// Messages of the day: what the operators show every player after the login and on the way back to the menu, some
// of them carrying a store offer of limited time. The client says which it has seen; each is due again after its
// cooldown.
#pragma once

#include "server/support/json.h"

namespace tidelark::server {

class Player;

/// Adds the player's messages of the day to the inbox's list, after its own.
void addMessagesOfTheDay(const Player& player, Json& messages, Json& orderedIds);
/// Brings the player's offer states up to date with their purchases and the time: a store item offered by a message
/// is active from the start of its time in the store until it is bought up or its time runs out.
void settleContextualOffers(Player& player);
/// Held, no message of the day is sent and no offer becomes active, as for the journeys about something else. For
/// the whole process.
void holdMessagesOfTheDay(bool held);

} // namespace tidelark::server
