// Keeps tokens and codes out of the wire log.
#pragma once

#include "server/support/json.h"

namespace tidelark::server {

/// The message with the value of every secret member replaced.
Json withoutSecrets(Json message);

} // namespace tidelark::server
