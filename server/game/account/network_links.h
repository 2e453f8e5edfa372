// Which game account each social network identity belongs to, and the check of a network's credentials.
#pragma once

#include "platform/files.h"
#include "server/commands/caller.h"
#include "server/http/http_exchange.h"
#include "server/support/json.h"

#include <optional>

namespace tidelark::server {

struct World;

inline constexpr std::string_view FACEBOOK_NETWORK = "FACEBOOK";
/// In the data folder: the key with which the desktop games sign their stand-in Facebook logins.
inline constexpr std::string_view STAND_IN_KEY_FILE = "facebook_key.txt";

/// The stand-in's key of the server with this data folder: the one given, which is kept there for the next start, or
/// the one kept there, or a new random one. No key is built in, since whoever knows it can log in as anyone.
std::string keptStandInKey(const Path& dataFolder, std::string given);

/// Whether the credentials ({networkId, networkUserId, token}) prove that identity. Only the stand-in Facebook's
/// can be checked here.
bool provesIdentity(World& world, const Json& credentials);
std::optional<std::string> linkedAccountOf(World& world, std::string_view network, std::string_view networkUserId);
bool isLinkedTo(World& world, std::string_view userId, std::string_view network);
/// The account's earlier identity on that network, if any, is let go.
void linkNetwork(World& world, std::string_view network, std::string_view networkUserId, std::string_view userId);
void forgetNetworkLinks(World& world, std::string_view userId);

/// Nothing unless the request carries credentials of a network that prove who they are. An identity that no account
/// has yet gets a new one.
std::optional<Caller> admitNetworkUser(World& world, const HttpCall& upgrade);

} // namespace tidelark::server
