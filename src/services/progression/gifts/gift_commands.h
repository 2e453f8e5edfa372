// The one gift command: it accepts what each friend has sent, and sends a gift back.
#pragma once

#include "connection/commands/client_command.h"
#include "connection/service_exception.h"
#include "services/progression/gifts/gift_user_data.h"

namespace tidelark {

struct AcceptAndSendGiftsCommand : ClientCommand {
    /// The outcome for one friend.
    struct ResultNode {
        Ref<ServiceException> exception;
        Ref<GiftEntry> receivedGift;
        Ref<GiftEntry> sentGift;
    };
    struct Params {
        bool initialSend = false;
        std::optional<std::vector<std::string>> friendUserIds;
    };
    struct Result {
        OrderedMap<std::string, ResultNode> giftResults;
    };
};

} // namespace tidelark
