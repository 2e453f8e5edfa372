// A player, loaded for the length of one request. The rules change it freely; nothing lasts until save(), which hands
// the records over to the store and so is the last thing done with them.
#pragma once

#include "server/game/tables.h"
#include "server/storage/record_arena.h"
#include "server/support/dice.h"
#include "server/support/time.h"

#include <memory>

namespace tidelark::server {

class AccountStore;
struct World;

class Player {
public:
    /// Refuses an unknown id.
    Player(World& world, std::string userId);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

private:
    /// The records below live in the store's arena, which this holds until they are gone: declared first, so let go
    /// of last.
    RecordArena::Lease _lease;

public:
    const std::string id;
    /// What players share: rounds, boards, matches.
    World& world;
    const Tables& tables;
    const Json& gameData = tables.gameData();
    const Json& rules = tables.rules();
    Dice& dice;
    const TimePoint now;

    /// The player exactly as the client is told it. In the records' arena, with `notes`, and not taken apart: what
    /// they hold goes with the arena, all at once. A value taken from either to outlive the command is copied out
    /// (onHeap), as the answer and the messages are.
    Json user;
    /// What the server keeps to itself.
    Json notes;
    /// Sideband members that go out whether or not `user` has changed.
    Json announcements;

    std::int64_t level() const;
    std::string_view selectedLocationId() const;
    bool hasFinishedTutorial() const;
    /// True for a time that has come, and for none at all.
    bool hasPassed(const Json& time) const { return time.isNull() || parseTime(time.text()) <= now; }
    /// A number that this player has not been given before.
    std::int64_t nextSerial();

    /// A price is {"price", "currency"}.
    bool canPay(const Json& price) const;
    /// Refuses when the wallet does not cover the price.
    void pay(const Json& price);
    void pay(std::string_view currency, std::int64_t amount);
    /// The currency is "Virtual" or "Premium".
    void earn(std::string_view currency, std::int64_t amount);

    /// What the client must be told to catch up with the changes since loading. Null for nothing.
    Json sideband() const;
    /// Leaves `user` and `notes` empty when they have changed.
    void save();

private:
    AccountStore& _accounts;
    /// As it was loaded.
    std::shared_ptr<const Json> _stored;
    /// Whether the sideband has seen `user` differ from what was loaded.
    mutable bool _userChanged = false;
};

} // namespace tidelark::server
