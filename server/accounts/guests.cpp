#include "server/accounts/guests.h"

#include "platform/log.h"
#include "server/accounts/profile.h"
#include "server/game/player.h"
#include "server/game/prepared_player.h"
#include "server/game/records/account.h"
#include "server/world.h"

#include <fmt/format.h>

namespace tidelark::server {
namespace {

// From the seed, so that a run replays. A server restarted with the same seed draws the same ids again.
std::string unusedUserId(World& world) {
    while (true) {
        auto id = fmt::format("{:016x}", world.dice.next());
        if (!world.accounts.hasPlayer(id)) return id;
    }
}

/// The game makes 128 random bits, written in hex; a recovered account's token has more.
constexpr std::size_t SHORTEST_TOKEN = 32;

bool isStrongToken(std::string_view token) {
    return token.size() >= SHORTEST_TOKEN && token.find_first_not_of("0123456789abcdefABCDEF") == token.npos;
}

std::optional<std::string> createAccount(World& world, std::string_view token, const HttpCall& upgrade) {
    if (!mayCreateAccount(world, upgrade)) return std::nullopt;
    const auto userId = createPlayerAccount(world);
    world.accounts.addToken(token, userId);
    return userId;
}

bool isDueForDeletion(const Player& player) {
    // hasPassed takes a null time as passed; a player who never asked has none.
    const auto& time = deletionTimeOf(player);
    return !time.isNull() && player.hasPassed(time);
}

std::optional<std::string> findOrCreateAccount(World& world, std::string_view token, const HttpCall& upgrade) {
    const auto userId = world.accounts.findUserByToken(token);
    if (userId && !isDueForDeletion(Player(world, *userId))) return *userId;
    if (userId) world.accounts.deletePlayer(*userId);
    return createAccount(world, token, upgrade);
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

bool mayCreateAccount(World& world, const HttpCall& upgrade) {
    if (world.newAccounts.admit(upgrade.source, world.now(), world.options.limits.newAccountsPerAddressPerMinute))
        return true;
    logInfo("Server: {} has made as many accounts as it may this minute", upgrade.source);
    return false;
}

std::optional<Caller> admitGuest(World& world, const HttpCall& upgrade) {
    const auto token = upgrade.headers.get("authorization").value_or("");
    // A weak token would be an account that others can guess their way into.
    if (upgrade.headers.get("network-id") != GUEST_NETWORK || !isStrongToken(token)) return std::nullopt;
    if (upgrade.headers.get("network-user-id").value_or(token) != token) return std::nullopt;

    auto transaction = world.accounts.transaction();
    const auto userId = findOrCreateAccount(world, token, upgrade);
    if (!userId) return std::nullopt;
    Caller caller{.userId = *userId, .token = token, .origin = upgrade.origin};
    transaction.commit();
    return caller;
}

} // namespace tidelark::server
