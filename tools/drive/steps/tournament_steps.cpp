// Steps that move the server's tournaments on, so that a journey reaches the end of a round in seconds.
#include "server/fronts/in_process_server.h"
#include "server/game/player.h"
#include "server/game/tournaments/tournaments.h"
#include "server/world.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace {

/// The player hears of it as a player in the game would: by a push, or at the next login when the game is closed.
void endRounds(Journey& journey, const Arguments& arguments) {
    const std::string category = arguments.size() ? arguments[0] : "";
    if (!category.empty() && category != "hourly" && category != "daily" && category != "special")
        fail("the categories are hourly, daily and special");
    server::Json::Array pushes;
    journey.server()->changePlayer([&](server::Player& player) {
        server::endTournamentRounds(player.tables, player.now, category);
        server::settleEndedTournaments(player);
        server::tellTournamentScheduleChange(player, pushes);
    });
    for (const auto& message : pushes) journey.server()->push(message);
}

const Step end("server tournament end [CATEGORY]",
               "Ends the running rounds of the category, or of all, and begins their next ones.", endRounds);

void holdRounds(Journey& journey, const Arguments& arguments) {
    server::holdTournaments(journey.server()->world().tables, arguments.flag(0));
}

const Step hold("server tournaments ON/OFF",
                "Holds tournaments or none, for a journey about something else that moves the clock by hours.",
                holdRounds);

} // namespace
} // namespace tidelark
