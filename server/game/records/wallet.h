// The player's wallet, as the client is told it, and a price to be paid from it.
#pragma once

#include "server/game/player.h"
#include "server/game/records/record.h"

namespace tidelark::server {

template <JsonRef J>
class Wallet : public Record<J> {
public:
    explicit Wallet(J& json) : Record<J>(json) {}

    J& coins() const { return this->at("virtual"); }
    J& premium() const { return this->at("premium"); }
    /// A price's currency, "Virtual" or "Premium".
    J& inCurrency(std::string_view currency) const { return currency == "Virtual" ? coins() : premium(); }
};

/// What something costs.
template <JsonRef J>
class Price : public Record<J> {
public:
    explicit Price(J& json) : Record<J>(json) {}

    J& amount() const { return this->at("price"); }
    /// "Virtual" or "Premium".
    J& currency() const { return this->at("currency"); }
};

/// `amount` as the content or the client gives it.
inline Json newPrice(const Json& amount, std::string_view currency) {
    return {{"price", amount}, {"currency", currency}};
}

/// Of the client's record.
inline Wallet<const Json> walletIn(const Json& user) {
    return Wallet(user["wallet"]);
}

inline Wallet<Json> walletOf(Player& player) {
    return Wallet(player.user["wallet"]);
}

inline Wallet<const Json> walletOf(const Player& player) {
    return walletIn(player.user);
}

} // namespace tidelark::server
