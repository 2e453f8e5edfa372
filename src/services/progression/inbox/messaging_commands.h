// Marking inbox messages as seen, and claiming what one carries.
#pragma once

#include "connection/commands/client_command.h"
#include "services/player/rewards/rewarded_item.h"

namespace tidelark {

struct UpdateMessagingStateCommand : ClientCommand {
    struct Params {
        std::vector<std::string> messageIds;
    };
};

struct ClaimRewardMessageItemCommand : ClientCommand {
    struct Params {
        std::string messageId;
    };
    struct Result {
        std::vector<Ref<RewardedItem>> rewardedItems;
    };
};

} // namespace tidelark
