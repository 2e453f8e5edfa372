/*
 * Registers the currency names and the two fields of a price for serialization.
 */
#include "services/player/store/currency_price.h"

#include "engine/describe/describe.h"

namespace tidelark {

// The enum starts at 1, so a default `CurrencyPrice` holds 0, which none of these names stands
// for.
DESCRIBE_ENUM(CurrencyType, Premium, Virtual, RewardSeasonPoints, TicketsH2H, TicketsBattle, TicketsTournament);

DESCRIBE(CurrencyPrice) {
    FIELDS(price, currency);
}

} // namespace tidelark
