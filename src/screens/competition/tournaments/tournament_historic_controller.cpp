/*
 * Turns the badges of a model into rows and hands them to a scrolling list once that list is
 * ready.
 */
#include "screens/competition/tournaments/tournament_historic_controller.h"

#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "screens/common/widgets/tournament_badges.h"
#include "screens/competition/tournaments/tournament_rows.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

namespace tidelark {

DESCRIBE(TournamentHistoricController, Component) {
    FIELD(badgeScrollAdapter);
}

Task<> TournamentHistoricController::setData(Ref<TournamentHistoricViewModel> model) {
    std::vector<Ref<SimpleBaseModel>> rows;
    for (const auto& badge : model->badges) {
        auto row = makeRef<TournamentAchievementViewModel>();
        row->badge = badge;
        rows.push_back(row);
    }
    // The adapter may not be initialized when the data arrives, so the finished rows wait here;
    // ResetItems then replaces whatever the list held.
    co_await waitUntil(this, [this] { return badgeScrollAdapter->IsInitialized(); });
    badgeScrollAdapter->data.ResetItems(rows);
}

} // namespace tidelark
