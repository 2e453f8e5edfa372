/*
 * Registers the friend commands' parameters and their shared result with the describe system.
 */
#include "social/friends/friend_commands.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(FriendCommandResult) {
    FIELD(exception);
}

DESCRIBE(FriendCommand::Params) {
    FIELD(friendId);
}

// These Params do not derive from FriendCommand::Params, so friendId has to be listed again.
DESCRIBE(BlockingFriendCommand::Params) {
    FIELDS(friendId, block);
}

DESCRIBE(UnblockFriendRequestCommand::Params) {
    FIELDS(friendId, socialNetworkId, socialNetworkUserId);
}

DESCRIBE(AddNetworkFriendsCommand::Params) {
    FIELD(networkFriends);
}

DESCRIBE(ConsumeFriendReferralCodeCommand::Params) {
    FIELD(referralCode);
}

} // namespace tidelark
