/*
 * Names the serialized fields of the wallet and the level. The key "virtual" is a C++ keyword, so
 * it is mapped onto virtualCoins.
 */
#include "services/player/wallet.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(Wallet) {
    FIELD(premium);
    FIELD_AS(virtualCoins, "virtual");
    FIELDS(ticketsH2H, ticketsBattle, ticketsTournament);
}

DESCRIBE(UserLevel) {
    FIELDS(level, xp, xpRequired);
}

} // namespace tidelark
