// The friend commands. Their effect shows only in the next friend data that the server pushes.
#pragma once

#include "connection/accounts/auth_credentials.h"
#include "connection/commands/client_command.h"
#include "connection/service_exception.h"
#include "engine/object/containers.h"
#include "engine/object/object.h"

#include <optional>

namespace tidelark {

struct FriendCommandResult {
    /// Set when the server refuses.
    Ref<ServiceException> exception;
};

/// A command about one other player.
struct FriendCommand : NonTransactionCommand {
    struct Params {
        std::string friendId;
    };
    using Result = FriendCommandResult;
};

/// One that can block that player as well.
struct BlockingFriendCommand : FriendCommand {
    struct Params {
        std::string friendId;
        bool block = false;
    };
};

struct SendFriendRequestCommand : FriendCommand {};
struct CancelFriendRequestCommand : FriendCommand {};
struct AcceptFriendRequestCommand : FriendCommand {};
struct DeclineFriendRequestCommand : BlockingFriendCommand {};
struct RemoveFriendCommand : BlockingFriendCommand {};

struct SendAppInviteCommand : ClientCommand {};

struct UnblockFriendRequestCommand : NonTransactionCommand {
    struct Params {
        std::string friendId;
        std::optional<SNID> socialNetworkId;
        std::optional<std::string> socialNetworkUserId;
    };
};

/// User ids on each social network.
using NetworkFriendIds = OrderedMap<SNID, std::vector<std::string>>;

struct AddNetworkFriendsCommand : NonTransactionCommand {
    struct Params {
        NetworkFriendIds networkFriends;
    };
    using Result = FriendCommandResult;
};

struct ConsumeFriendReferralCodeCommand : ClientCommand {
    struct Params {
        std::string referralCode;
    };
    using Result = FriendCommandResult;
};

} // namespace tidelark
