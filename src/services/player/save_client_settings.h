// Short forms for the logged-in player's client settings: change them in place, then save.
#pragma once

#include "engine/async/promise.h"
#include "services/player/client_settings.h"

namespace tidelark {

ClientSettings& clientSettings();
/// Sends the whole of them. End with `done()` where nobody waits and a failure should be reported.
Task<> saveClientSettings();

} // namespace tidelark
