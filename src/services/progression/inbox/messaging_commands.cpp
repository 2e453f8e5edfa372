/*
 * Lists the fields of the inbox commands' parameters and of the claim's result for the describe
 * macros.
 */
#include "services/progression/inbox/messaging_commands.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(UpdateMessagingStateCommand::Params) {
    FIELD(messageIds);
}
DESCRIBE(ClaimRewardMessageItemCommand::Params) {
    FIELD(messageId);
}
DESCRIBE(ClaimRewardMessageItemCommand::Result) {
    FIELD(rewardedItems);
}

} // namespace tidelark
