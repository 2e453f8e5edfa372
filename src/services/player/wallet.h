// The player's currencies and level.
#pragma once

#include "engine/object/object.h"

#include <cstdint>

namespace tidelark {

/// The player's own wallet is patched in place, so it keeps its identity for the whole login.
struct Wallet {
    int64_t premium = 0;
    int64_t virtualCoins = 0;
    int ticketsH2H = 0;
    int ticketsBattle = 0;
    int ticketsTournament = 0;

    Ref<Wallet> shallowCopy() const { return makeRef<Wallet>(*this); }
};

struct UserLevel {
    int level = 0;
    /// Within this level.
    int xp = 0;
    int xpRequired = 0;
};

} // namespace tidelark
