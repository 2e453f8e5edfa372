// Decides which messages of the day are due, and shows them: the ordinary ones together, then each offer by itself.
// Each screen is loaded while the one before it is up, and comes in as that one leaves.
// Interface: the inbox shows the messages of the day.
#pragma once

#include "engine/async/promise.h"

#include <optional>
#include <vector>

namespace tidelark {

class FTUEManager;
class MessagingServiceApi;
struct MOTDMessageItem;

class MessagingProcessor {
public:
    using Messages = std::vector<Ref<MOTDMessageItem>>;

    /// Shows nothing during the tutorial. Otherwise it first waits for the server's list, without a limit.
    static Task<> processAllMessages(Handle<FTUEManager> tutorial, Handle<MessagingServiceApi> messaging,
                                     std::optional<std::string> channel, bool bypassTimeCheck, bool fromBoot,
                                     bool showContextualOffers);
    /// Those that are due, in the server's order. Without a channel, of every channel.
    static Messages getAllMOTDMessageItems(const MessagingServiceApi& messaging,
                                           const std::optional<std::string>& channel, bool bypassTimeCheck);

private:
    static Task<> processAllMOTDs(Messages due, bool fromBoot, bool showContextualOffers);
};

} // namespace tidelark
