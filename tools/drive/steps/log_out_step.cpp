/*
 * Logs out through the game's own auth service; the step returns without running frames, so later
 * steps must wait.
 */
#include "connection/accounts/auth_service_api.h"
#include "core/startup/service_locator.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace {

const Step logOut("log out", "Ends the login, as a revoked one would end, and restarts the game.",
                  [](Journey&, const Arguments&) { getService<AuthServiceApi>()->logout(true).done(); });

} // namespace
} // namespace tidelark
