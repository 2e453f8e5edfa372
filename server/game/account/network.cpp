// Linking a game account to a social network identity. The identity must be proven by the network's credentials, and
// it belongs to one game account at a time.
#include "server/commands/command.h"
#include "server/game/account/network_links.h"
#include "server/world.h"

namespace tidelark::server {
namespace {

Json identityIsAvailable(Call& call) {
    const auto owner =
        linkedAccountOf(call.world, call.params["networkId"].textOr(), call.params["networkUserId"].textOr());
    return {{"available", !owner || *owner == call.player.id}};
}

Json connectToNetwork(Call& call) {
    const auto& credentials = call.params["connectCredentials"];
    if (!provesIdentity(call.world, credentials))
        return Refusal("AUTH_FAILURE", "These credentials do not prove the identity").asResult();
    const auto network = credentials["networkId"].text(), networkUserId = credentials["networkUserId"].text();
    const auto owner = linkedAccountOf(call.world, network, networkUserId);
    if (owner && *owner != call.player.id)
        return Refusal("NETWORK_ID_ALREADY_LINKED", "That identity belongs to another account").asResult();
    linkNetwork(call.world, network, networkUserId, call.player.id);
    return Json::object();
}

const Command commands[] = {
    {"CheckNetworkIdentityCommand", identityIsAvailable, Access::Connected},
    {"ConnectToNetworkCommand", connectToNetwork},
};

} // namespace
} // namespace tidelark::server
