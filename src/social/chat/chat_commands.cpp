/*
 * Lists the fields that the chat commands send and the ones that are read from their results.
 */
#include "social/chat/chat_commands.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(SendChatMessageCommand::Params) {
    FIELDS(channelId, payload, metadata);
}

DESCRIBE(SendChatMessageCommand::Result) {
    FIELDS(sentMessageId, sentMessageTimestamp, exception);
}

// Serves the stop command as well, whose Params is an alias of this type.
DESCRIBE(StartChatChannelSubscriptionCommand::Params) {
    FIELD(channelId);
}

DESCRIBE(StartChatChannelSubscriptionCommand::Result) {
    FIELD(exception);
}

} // namespace tidelark
