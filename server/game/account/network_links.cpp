#include "server/game/account/network_links.h"

#include "platform/codec/digest.h"
#include "platform/codec/secure_random.h"
#include "platform/phone/facebook_stand_in.h"
#include "server/accounts/guests.h"
#include "server/game/records/account.h"
#include "server/world.h"

#include <algorithm>

namespace tidelark::server {
namespace {

constexpr std::string_view LINK = "networkLink";

std::string linkId(std::string_view network, std::string_view networkUserId) {
    return std::string(network) + ":" + std::string(networkUserId);
}

// An absent header becomes empty text, so a request without a network id fails the comparison in
// provesIdentity().
std::string headerOr(const HttpCall& call, std::string_view name) {
    return call.headers.get(name).value_or("");
}

} // namespace

std::string keptStandInKey(const Path& dataFolder, std::string given) {
    const auto newKey = [] { return toHex(secureRandomBytes(32)); };
    // Without a folder nothing is read or written, so a new key lasts only as long as the caller
    // keeps it.
    if (dataFolder.empty()) return given.empty() ? newKey() : given;
    const auto file = dataFolder / STAND_IN_KEY_FILE;
    const auto kept = readFileIfExists(file).value_or("");
    // Only the first line is the key; this drops the line break added on writing.
    const auto keptKey = kept.substr(0, kept.find_first_of("\r\n"));
    if (given.empty()) given = keptKey.empty() ? newKey() : keptKey;
    if (given != keptKey) writeFileAtomically(file, given + '\n', FileAccess::OwnerOnly);
    return given;
}

bool provesIdentity(World& world, const Json& credentials) {
    if (!credentials.isObject() || credentials["networkId"] != FACEBOOK_NETWORK) return false;
    if (world.options.facebookStandInKey.empty()) return false;
    const auto expiry = facebook_stand_in::expiryOf(
        world.options.facebookStandInKey, credentials["networkUserId"].textOr(), credentials["token"].textOr());
    // The expiry counts seconds since the epoch, and a token that expires exactly now is already
    // refused.
    return expiry && std::chrono::sys_seconds(std::chrono::seconds(*expiry)) > world.now();
}

std::optional<std::string> linkedAccountOf(World& world, std::string_view network, std::string_view networkUserId) {
    const auto json = world.shared.load(LINK, linkId(network, networkUserId));
    const NetworkLink link(json);
    // A link whose account no longer exists counts as no link, so the identity can be linked again
    // under the same id.
    if (json.isNull() || !world.accounts.hasPlayer(link.userId().text())) return std::nullopt;
    return std::string(link.userId().text());
}

bool isLinkedTo(World& world, std::string_view userId, std::string_view network) {
    return std::ranges::any_of(world.shared.idsFor(LINK, userId), [&](const std::string& id) {
        const auto link = world.shared.load(LINK, id);
        return NetworkLink(link).networkId() == network;
    });
}

// Does not ask who holds the identity now, and saving replaces that link: callers must check
// linkedAccountOf() first.
void linkNetwork(World& world, std::string_view network, std::string_view networkUserId, std::string_view userId) {
    for (const auto& id : world.shared.idsFor(LINK, userId))
        if (const auto link = world.shared.load(LINK, id); NetworkLink(link).networkId() == network)
            world.shared.removeKeepingTasks(LINK, id);
    world.shared.save(LINK, linkId(network, networkUserId), newNetworkLink(network, networkUserId, userId),
                      {std::string(userId)});
}

void forgetNetworkLinks(World& world, std::string_view userId) {
    for (const auto& id : world.shared.idsFor(LINK, userId)) world.shared.removeKeepingTasks(LINK, id);
}

std::optional<Caller> admitNetworkUser(World& world, const HttpCall& upgrade) {
    const Json credentials{{"networkId", headerOr(upgrade, "network-id")},
                           {"networkUserId", headerOr(upgrade, "network-user-id")},
                           {"token", headerOr(upgrade, "authorization")}};
    if (!provesIdentity(world, credentials)) return std::nullopt;

    const auto network = credentials["networkId"].text(), networkUserId = credentials["networkUserId"].text();
    auto transaction = world.accounts.transaction();
    auto userId = linkedAccountOf(world, network, networkUserId);
    if (!userId) {
        // Only a new account needs this permission; an identity that already has one gets in
        // without it.
        if (!mayCreateAccount(world, upgrade)) return std::nullopt;
        userId = createPlayerAccount(world);
        linkNetwork(world, network, networkUserId, *userId);
    }
    Caller caller{.userId = *userId, .token = std::string(credentials["token"].text()), .origin = upgrade.origin};
    transaction.commit();
    return caller;
}

} // namespace tidelark::server
