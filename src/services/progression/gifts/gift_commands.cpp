/*
 * Describes the gift command's parameters, its result and the node held for each friend, so that
 * the engine knows their fields.
 */
#include "services/progression/gifts/gift_commands.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(AcceptAndSendGiftsCommand::ResultNode) {
    FIELDS(exception, receivedGift, sentGift);
}
DESCRIBE(AcceptAndSendGiftsCommand::Params) {
    FIELDS(initialSend, friendUserIds);
}
DESCRIBE(AcceptAndSendGiftsCommand::Result) {
    FIELD(giftResults);
}

} // namespace tidelark
