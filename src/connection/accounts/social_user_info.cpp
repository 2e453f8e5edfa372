#include "connection/accounts/social_user_info.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(SocialUserInfo) {
    FIELDS(name, imageUrl, celebrity, frameId, guildId);
}

} // namespace tidelark
