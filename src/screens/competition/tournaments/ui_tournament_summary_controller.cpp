/*
 * Fills the summary of one tournament badge with its place, score, date and two images, then
 * raises one of three events for the badge's look. Everything is set before the base set-up runs;
 * without a badge the labels and images stay as they were.
 */
#include "screens/competition/tournaments/ui_tournament_summary_controller.h"

#include "core/numbers/number_extensions.h"
#include "engine/describe/describe.h"
#include "engine/strings/culture.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "engine/time/date_time.h"
#include "services/player/client_settings.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/progression/tournaments/tournament_service_api.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {

DESCRIBE(UITournamentSummaryController, UISimpleSceneController) {
    FIELDS(onTopBadge, onNewBadge, onDefaultBadge, badgeImageBackground, badgeImage, dateAwarded, rank, score);
}

Task<> UITournamentSummaryController::SetupAsync(Ref<ISetupData> setupData) {
    loadData = ConvertSetupData<SetupData>(setupData);
    if (loadData && loadData->badge) {
        const auto& badge = *loadData->badge;
        rank->setText(formatText("{0}<sup>{1}</sup>", badge.rank, NumberExtensions::toOrdinalSuffix(badge.rank)));
        score->setText(formatNumber(badge.score, "N0"));
        dateAwarded->setText(DateTime::utc(badge.dateAwarded).format(Culture::current().shortDatePattern));
        // The background has no address of its own in the badge: it is derived from the badge's
        // image address.
        badgeImageBackground->setImageUrl(TournamentServiceApi::getTournamentImage(badge.imageUrl, "background"))
            .done();
        badgeImage->setImageUrl(badge.imageUrl).done();

        const auto user = loggedInUser();
        // A missing user or missing client settings count as not seen. The new-badge event comes
        // first, so an unseen top badge is announced as new, and only a seen one is told apart as
        // top or default.
        const bool seen = user && user->clientSettings &&
                          user->clientSettings->tournamentBadgesSeen.contains(badge.tournamentInstanceId);
        if (!seen) onNewBadge();
        else (badge.topBadge ? onTopBadge : onDefaultBadge)();
    }
    co_await UISimpleSceneController::SetupAsync(setupData);
}

} // namespace tidelark
