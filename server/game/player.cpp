#include "server/game/player.h"

#include "server/game/sideband.h"
#include "server/support/refusal.h"
#include "server/world.h"

namespace tidelark::server {
namespace {

std::string_view walletMember(std::string_view currency) {
    require(currency == "Virtual" || currency == "Premium", "Unknown currency");
    return currency == "Virtual" ? "virtual" : "premium";
}

} // namespace

Player::Player(World& world, std::string userId)
    : id(std::move(userId)),
      world(world),
      tables(world.tables),
      dice(world.dice),
      now(world.now()),
      _accounts(world.accounts),
      _stored(world.accounts.findPlayer(id)) {
    if (!_stored) throw Refusal("INVALID_SESSION_ID", "The account no longer exists");
    user = (*_stored)["user"];
    notes = (*_stored)["notes"];
}

bool Player::hasFinishedTutorial() const {
    return user["ftueStages"].contains("upgradeAndEquipLureTutorialComplete");
}

std::int64_t Player::nextSerial() {
    notes["lastSerial"].add(1);
    return notes["lastSerial"].integer();
}

bool Player::canPay(const Json& price) const {
    return user["wallet"][walletMember(price["currency"].text())].integer() >= price["price"].integer();
}

void Player::pay(const Json& price) {
    require(canPay(price), "The wallet does not cover the price");
    earn(price["currency"].text(), -price["price"].integer());
}

void Player::pay(std::string_view currency, std::int64_t amount) {
    pay({{"price", amount}, {"currency", currency}});
}

void Player::earn(std::string_view currency, std::int64_t amount) {
    user["wallet"][walletMember(currency)].add(amount);
}

Json Player::sideband() const {
    auto sideband = describeChanges((*_stored)["user"], user);
    for (const auto& [member, value] : announcements.members()) sideband[member] = value;
    return sideband.size() > 0 ? sideband : Json();
}

void Player::save() {
    if (user != (*_stored)["user"] || notes != (*_stored)["notes"])
        _accounts.savePlayer(id, {{"user", user}, {"notes", notes}});
}

} // namespace tidelark::server
