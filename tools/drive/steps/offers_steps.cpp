// The messages of the day, which every boot would show: journeys begin with them held.
#include "server/game/offers/messages_of_the_day.h"
#include "tools/drive/journey.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace {

/// A player logged in already hears of them at the next login.
void holdOffers(Journey& journey, const Arguments& arguments) {
    // A real server holds nothing back, so a journey that plays with them plays against one too.
    if (journey.options.remoteServer && arguments.flag(0)) return;
    journey.server();
    server::holdMessagesOfTheDay(!arguments.flag(0));
}

const Step hold("server offers ON/OFF",
                "Holds the messages of the day and their offers or not. Journeys begin with them held; put 'server "
                "offers on' after 'player'.",
                holdOffers);

} // namespace
} // namespace tidelark
