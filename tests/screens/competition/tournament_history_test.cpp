// A row of past badges lists one tile per badge.
#include "screens/competition/tournaments/tournament_historic_controller.h"
#include "screens/competition/tournaments/tournament_rows.h"
#include "tests/app/booted_game.h"
#include "tests/support/inline_template.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

namespace tidelark {
namespace {

class TournamentHistory : public BootedGame {
protected:
    void SetUp() override { boot(); }
};

// The three badges carry ranks 1, 4 and 12, so the expected count of three comes from the number
// of badges and not from a rank.
TEST_F(TournamentHistory, EachBadgeBecomesATileOfTheRow) {
    const auto row = instantiateYaml("use: ui_tournaments_item_historyScroll");
    const auto history = row->getComponent<TournamentHistoricController>();
    auto model = makeRef<TournamentHistoricViewModel>();
    for (const int rank : {1, 4, 12}) {
        auto& badge = model->badges.emplace_back(makeRef<UserSummary::TournamentBadge>());
        badge->rank = rank;
        badge->tournamentInstanceId = "location_1.hourly." + std::to_string(rank) + ".1";
    }
    // The adapter sits on the "Badges" node inside the row, beside which the controller fetched
    // above sits on the row's own node.
    const auto list = row->findDescendant("Badges")->getComponent<BelGeneralScrollAdapter>();
    // setData is asynchronous, so the count is read only once it has finished.
    await(history->setData(model));
    EXPECT_EQ(list->data.Count(), 3);
}

} // namespace
} // namespace tidelark
