// Guest accounts. A guest's token is both its name and its proof; the first use of a token makes the account.
#pragma once

#include "server/commands/caller.h"
#include "server/http/http_exchange.h"

namespace tidelark::server {

struct World;

/// A new player, with no way in yet.
std::string createPlayerAccount(World& world);
/// Whether the upgrade's address may make one more account this minute; counts it if so.
bool mayCreateAccount(World& world, const HttpCall& upgrade);

/// Nothing unless the request carries a guest's credentials, with a token as strong as the game's. Other networks'
/// tokens cannot be checked here.
std::optional<Caller> admitGuest(World& world, const HttpCall& upgrade);

} // namespace tidelark::server
