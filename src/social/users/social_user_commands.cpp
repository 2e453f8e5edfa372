/*
 * Lists the fields of the profile commands for the describe layer; a field added to one of the
 * structs has to be named here too.
 */
#include "social/users/social_user_commands.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(GetCurrentSocialUserInfoCommand::Result) {
    FIELDS(socialUser, networkIdentity);
}

DESCRIBE(GetSocialUserInfoCommand::Params) {
    FIELD(userIds);
}

DESCRIBE(GetSocialUserInfoCommand::Result) {
    FIELD(socialUsers);
}

DESCRIBE(GetFriendUserIdsCommand::Params) {
    FIELDS(snid, friendNetworkUserIds);
}

DESCRIBE(GetFriendUserIdsCommand::Result) {
    FIELD(friendUserIds);
}

// One description serves both update commands, as they share this result type.
DESCRIBE(ProfileChangeResult) {
    FIELDS(exception, updatedSocialInfo, networkIdentity);
}

DESCRIBE(UpdateUserNameCommand::Params) {
    FIELD(name);
}

DESCRIBE(UpdateUserProfileImageCommand::Params) {
    FIELDS(pngBytes, stockImage);
}

} // namespace tidelark
