#include "server/game/player.h"

#include "server/game/records/inventory.h"
#include "server/game/records/player_notes.h"
#include "server/game/records/progress.h"
#include "server/game/records/stored_player.h"
#include "server/game/records/wallet.h"
#include "server/game/sideband.h"
#include "server/support/refusal.h"
#include "server/world.h"

#include <algorithm>
#include <memory>
#include <ranges>

namespace tidelark::server {
namespace {

void requireCurrency(std::string_view currency) {
    require(currency == "Virtual" || currency == "Premium", "Unknown currency");
}

/// Whether the two would be stored as the same text. A record copied keeps its order, so the two are walked side by
/// side, where == looks each member up by name.
bool storedAlike(const Json& one, const Json& other) {
    if (one.isObject() != other.isObject() || one.isArray() != other.isArray() || one.isText() != other.isText())
        return false;
    if (one.isText()) return one.text() == other.text();
    if (one.isArray()) return std::ranges::equal(one.items(), other.items(), storedAlike);
    if (!one.isObject()) return one.dump() == other.dump();
    // Null members are not stored.
    const auto present = [](const Json::Member& member) { return !member.value.isNull(); };
    return std::ranges::equal(
        one.members() | std::views::filter(present), other.members() | std::views::filter(present),
        [](const Json::Member& a, const Json::Member& b) { return a.key == b.key && storedAlike(a.value, b.value); });
}

} // namespace

Player::Player(World& world, std::string userId)
    : _lease(world.accounts.leaseRecords()),
      id(std::move(userId)),
      world(world),
      tables(world.tables),
      dice(world.dice),
      now(world.now()),
      user(std::allocator_arg, _lease.room()),
      notes(std::allocator_arg, _lease.room()),
      _accounts(world.accounts),
      _stored(world.accounts.findPlayer(id)) {
    if (!_stored) throw Refusal("INVALID_SESSION_ID", "The account no longer exists");
    user = storedUserOf(*_stored);
    notes = storedNotesOf(*_stored);
}

// Their room is made anew over them, which ends what they held without walking it: all of it lies in the arena,
// which the lease lets go of at once.
Player::~Player() {
    const auto room = user.get_allocator();
    std::construct_at(&user, std::allocator_arg, room);
    std::construct_at(&notes, std::allocator_arg, room);
}

std::int64_t Player::level() const {
    return levelRecordOf(*this).level().integer();
}

std::string_view Player::selectedLocationId() const {
    return inventoryOf(*this).selectedLocationId().text();
}

bool Player::hasFinishedTutorial() const {
    return ftueStagesOf(*this).contains("upgradeAndEquipLureTutorialComplete");
}

std::int64_t Player::nextSerial() {
    auto& last = lastSerialOf(*this);
    last.add(1);
    return last.integer();
}

bool Player::canPay(const Json& price) const {
    const Price asked(price);
    const auto& currency = asked.currency().text();
    requireCurrency(currency);
    return walletOf(*this).inCurrency(currency).integer() >= asked.amount().integer();
}

void Player::pay(const Json& price) {
    require(canPay(price), "The wallet does not cover the price");
    earn(Price(price).currency().text(), -Price(price).amount().integer());
}

void Player::pay(std::string_view currency, std::int64_t amount) {
    pay(newPrice(amount, currency));
}

void Player::earn(std::string_view currency, std::int64_t amount) {
    requireCurrency(currency);
    walletOf(*this).inCurrency(currency).add(amount);
}

Json Player::sideband() const {
    auto sideband = describeChanges(storedUserOf(*_stored), user);
    _userChanged = _userChanged || sideband.size() > 0;
    for (const auto& [member, value] : announcements.members()) sideband[member] = value;
    // Returned by name, so that it is moved: the conditional form copied it.
    if (sideband.size() == 0) return Json();
    return sideband;
}

void Player::save() {
    // A sideband that told of changes has compared the user already.
    if (!_userChanged && storedAlike(user, storedUserOf(*_stored)) && storedAlike(notes, storedNotesOf(*_stored)))
        return;
    // Moved, not copied: the store keeps the document for the player's next request.
    _accounts.savePlayer(id, newStoredPlayer(std::move(user), std::move(notes)));
}

} // namespace tidelark::server
