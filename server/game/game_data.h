// The tables say each thing once. The document that clients get repeats many of them: ids inside their records, pack
// contents inside rewards, one ladder for each rarity.
#pragma once

#include "server/support/json.h"

namespace tidelark::server {

/// Fills in what follows from the tables. Throws KeyNotFound for a reward that names an unknown pack.
void completeGameData(Json& gameData, const Json& rules);

} // namespace tidelark::server
