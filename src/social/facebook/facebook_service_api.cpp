/*
 * Registers the fields of the token command's result with the describe system.
 */
#include "social/facebook/facebook_service_api.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(GetFacebookAuthTokenCommand::Result) {
    FIELDS(extendedToken, expires);
}

} // namespace tidelark
