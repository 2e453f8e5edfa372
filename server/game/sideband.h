// Sidebands are derived from the player's state before and after a request, so no rule can forget to send one.
#pragma once

#include "server/support/json.h"

namespace tidelark::server {

/// The sideband that takes a client from one state of the user record to the other.
Json describeChanges(const Json& before, const Json& after);

} // namespace tidelark::server
