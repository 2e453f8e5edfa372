// Steps that move the player's adventures on, so that a journey reaches an adventure's end in seconds.
#include "server/fronts/in_process_server.h"
#include "server/game/adventures/adventures.h"
#include "server/game/player.h"
#include "server/world.h"
#include "tools/drive/account.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace {

/// The game hears of the end by the record's sideband, as a game that stays open would.
void endAdventure(Journey& journey, const Arguments& arguments) {
    account::change(journey, [&](server::Player& player) { server::endAdventure(player, arguments[0]); });
}

const Step end("server adventure end ID", "Ends the adventure for the player now; its place is granted next.",
               endAdventure);

void startAdventure(Journey& journey, const Arguments& arguments) {
    auto& board = journey.server()->world().leaderboards.of(server::LeaderboardKind::AdventureGroup);
    server::Json message;
    account::change(journey, [&](server::Player& player) {
        server::restartAdventure(player, board, arguments[0]);
        message = server::adventureMessage(player);
    });
    account::push(journey, message);
}

const Step start("server adventure start ID", "Begins the player's adventure afresh, with no progress.",
                 startAdventure);

/// Adventures that begin now are told at once; a player not yet logged in hears of them at the login.
void holdAdventures(Journey& journey, const Arguments& arguments) {
    // A real server holds nothing back, so a journey that plays with them plays against one too.
    if (journey.options.remoteServer && arguments.flag(0)) return;
    journey.server();
    server::holdAdventures(!arguments.flag(0));
}

const Step hold("server adventures ON/OFF",
                "Holds adventures or not. Journeys begin with them held; put 'server adventures on' after 'player'.",
                holdAdventures);

} // namespace
} // namespace tidelark
