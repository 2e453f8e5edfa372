// How an account starts: as a beginner, or further on, as a small JSON file describes. See docs/server.md.
#pragma once

#include "platform/files.h"
#include "server/support/json.h"

namespace tidelark::server {

class Player;

/// Reads a prepared player, laid over the one in the same folder that its "extends" names.
Json loadPreparedPlayer(const Path& file);

/// Turns a blank player into a beginner, and then into `prepared` unless that is null.
void startPlayer(Player& player, const Json& prepared);

} // namespace tidelark::server
