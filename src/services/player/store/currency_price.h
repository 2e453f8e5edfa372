// A price in one of the game's currencies.
#pragma once

namespace tidelark {

enum class CurrencyType { Premium = 1, Virtual, RewardSeasonPoints, TicketsH2H, TicketsBattle, TicketsTournament };

struct CurrencyPrice {
    float price = 0;
    CurrencyType currency{};

    bool operator==(const CurrencyPrice&) const = default;
};

} // namespace tidelark
