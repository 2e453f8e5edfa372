#include "server/accounts/guests.h"

#include "server/accounts/profile.h"
#include "server/game/player.h"
#include "server/game/prepared_player.h"
#include "server/world.h"

#include <fmt/format.h>

namespace tidelark::server {
namespace {

// From the seed, so that a run replays. A server restarted with the same seed draws the same ids again.
std::string unusedUserId(World& world) {
    while (true) {
        auto id = fmt::format("{:016x}", world.dice.next());
        if (!world.accounts.findPlayer(id)) return id;
    }
}

std::string createAccount(World& world, std::string_view token) {
    const auto userId = createPlayerAccount(world);
    world.accounts.addToken(token, userId);
    return userId;
}

bool isDueForDeletion(const Player& player) {
    return player.notes.has("deletionTime") && player.hasPassed(player.notes["deletionTime"]);
}

std::string findOrCreateAccount(World& world, std::string_view token) {
    const auto userId = world.accounts.findUserByToken(token);
    if (userId && !isDueForDeletion(Player(world, *userId))) return *userId;
    if (userId) world.accounts.deletePlayer(*userId);
    return createAccount(world, token);
}

} // namespace

std::string createPlayerAccount(World& world) {
    const auto userId = unusedUserId(world);
    world.accounts.savePlayer(userId, Json::object());
    Player player(world, userId);
    startPlayer(player, world.options.preparedPlayer);
    player.save();
    return userId;
}

std::optional<Caller> admitGuest(World& world, const HttpCall& upgrade) {
    const auto token = upgrade.headers.get("authorization").value_or("");
    if (upgrade.headers.get("network-id") != GUEST_NETWORK || token.empty()) return std::nullopt;
    if (upgrade.headers.get("network-user-id").value_or(token) != token) return std::nullopt;

    auto transaction = world.accounts.transaction();
    Caller caller{.userId = findOrCreateAccount(world, token), .token = token, .origin = upgrade.origin};
    transaction.commit();
    return caller;
}

} // namespace tidelark::server
