// Steps that move the server's tournaments on, so that a journey reaches the end of a round in seconds.
#include "core/startup/service_locator.h"
#include "screens/competition/tournaments/ui_tournament_summary_controller.h"
#include "server/fronts/in_process_server.h"
#include "server/game/player.h"
#include "server/game/tournaments/tournaments.h"
#include "server/world.h"
#include "services/player/user_service_api.h"
#include "tools/drive/step.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

/// The player hears of it as a player in the game would: by a push, or at the next login when the game is closed.
void endRounds(Journey& journey, const Arguments& arguments) {
    const std::string category = arguments.size() ? arguments[0] : "";
    if (!category.empty() && category != "hourly" && category != "daily" && category != "special")
        fail("the categories are hourly, daily and special");
    server::endTournamentRounds(journey.server()->world(), category);
    server::Json::Array pushes;
    journey.server()->changePlayer([&](server::Player& player) {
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

void fillBoards(Journey& journey, const Arguments& arguments) {
    server::fillTournamentBoards(journey.server()->world().tables, arguments.integer(0));
}

const Step fill("server tournament entrants COUNT", "Fills every round's board with bots to at least that many.",
                fillBoards);

/// What the profile's badge tile opens, for a journey that does not go by the profile.
void showBadge(Journey&, const Arguments&) {
    const auto users = getService<UserServiceApi>();
    users->getUserSummary(users->getUserId())
        .then(noOwner,
              [](const Ref<UserSummary>& summary) {
                  Ref<UserSummary::TournamentBadge> newest;
                  if (summary && summary->tournamentStats)
                      for (const auto& [category, badges] : summary->tournamentStats->recentBadges)
                          for (const auto& badge : badges)
                              if (!newest || badge->dateAwarded > newest->dateAwarded) newest = badge;
                  if (!newest) throw InvalidOperation("The player has no tournament badge");
                  auto setupData = makeRef<UITournamentSummaryController::SetupData>();
                  setupData->badge = newest;
                  SceneUtils::LoadSceneAsyncAndShow<UITournamentSummaryController>("ui_modal_tournamentSummary",
                                                                                   setupData)
                      .done();
              })
        .done();
}

const Step badge("tournament badge", "Opens the summary of the player's newest tournament badge.", showBadge);

} // namespace
} // namespace tidelark
