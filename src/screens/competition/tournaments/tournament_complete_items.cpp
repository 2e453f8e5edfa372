/*
 * Shows finished tournaments as tiles and takes a tap through to the reward. The row hands each
 * tile a grant; the tile fetches the tournament's config, opens the standings, waits for them to
 * close and claims if the player chose to collect. If the config cannot be fetched, the claim
 * follows directly.
 */
#include "screens/competition/tournaments/tournament_complete_items.h"

#include "core/localization/translate.h"
#include "core/numbers/number_extensions.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "screens/competition/tournaments/tournament_processor.h"
#include "screens/competition/tournaments/tournament_rows.h"
#include "screens/competition/tournaments/ui_tournament_complete_controller.h"
#include "services/player/rewards/reward_grant.h"
#include "services/progression/rewards/reward_service_api.h"
#include "services/progression/tournaments/tournament_reward_defn.h"
#include "services/progression/tournaments/tournament_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {

DESCRIBE(TournamentCompleteItemController, Component) {
    FIELDS(background, tournImage, rank, suffix, btnText);
    METHODS(onCompleteItemPress);
    NEEDS(rewardService, tournamentService);
}

DESCRIBE(TournamentCompletedRowController, Component) {
    FIELD(items);
}

Task<> claimTournamentGrant(Handle<RewardServiceApi> rewards, Ref<TournamentRewardGrant> grant) {
    // outcomeOf turns a failure into a value, so callers see no exception. The popup is started
    // but not awaited, and the task ends while it is still open.
    if (co_await outcomeOf(TournamentProcessor::claimTournamentReward(std::move(rewards), grant)))
        GenericPopup::show(translate("common.alert"), translate("tournaments.claim-failed")).done();
}

// With two tiles and one grant, the first is filled and shown and the second hidden. Grants beyond
// the number of tiles are not displayed.
void TournamentCompletedRowController::setData(const Ref<TournamentCompletedViewModel>& model) const {
    for (size_t index = 0; index < items.size(); ++index) {
        const bool shown = index < model->items.size();
        if (shown) items[index]->setData(model->items[index]);
        items[index]->node()->setActive(shown);
    }
}

void TournamentCompleteItemController::setData(const Ref<TournamentRewardGrant>& grant) {
    data = grant;
    // Set first, so a reused tile does not keep the previous tournament's picture when the new
    // grant has none.
    tournImage->setToDefaultImage();
    const auto& reward = *grant->tournamentRewardDefn;
    if (!reward.imageURL.empty()) {
        background->setImageUrl(TournamentServiceApi::getTournamentImage(reward.imageURL, "background")).done();
        tournImage->setImageUrl(reward.imageURL).done();
    }
    rank->setText(formatNumber(reward.place, "N0"));
    suffix->setText(NumberExtensions::toOrdinalSuffix(reward.place));
    btnText->setText(translate(reward.hasRewardsToClaim ? "common.collect" : "tournaments.view-results"));
}

Task<> TournamentCompleteItemController::onCompleteItemPress() {
    if (pressing || !data) co_return;
    pressing = true;
    const Handle<TournamentCompleteItemController> self = this;
    // setData may give the tile another grant during the waits; this one stays the grant that was
    // pressed.
    const auto grant = data;

    InputLock lock("TOURNAMENT_CONFIG_LOCK", BusyIndicator::Allowed);
    const auto fetch = tournamentService->getTournamentConfig(grant->tournamentRewardDefn->tournamentId);
    const Ref<TournamentConfig> config = co_await outcomeOf(fetch) ? nullptr : fetch.result();
    // Released before the standings open, since the task then waits for the player to close them.
    lock.release();

    if (!config) {
        // Standings cannot be shown without a config, but the player can still receive the reward.
        co_await claimTournamentGrant(rewardService.get(), grant);
    } else {
        auto setupData = makeRef<UITournamentCompleteController::SetupData>();
        setupData->rewardGrant = grant;
        setupData->tournamentConfig = config;
        const auto screen = co_await SceneUtils::LoadSceneAsyncAndShow<UITournamentCompleteController>(
            "ui_modal_tournamentComplete", setupData);
        co_await screen->dismissTask();
        if (screen->doCollectRewards) co_await claimTournamentGrant(rewardService.get(), grant);
    }
    if (self) self->pressing = false;
}

} // namespace tidelark
