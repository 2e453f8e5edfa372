/*
 * Shows tournament badges singly or in rows, and remembers in the client settings which ones the
 * player has opened. A view holder passes the model to a controller, which loads two images and
 * fires one event for the badge's look: new, top or default. Pressing a badge opens its summary
 * and waits for the result; only then is the badge marked as seen and its look chosen again.
 */
#include "screens/common/widgets/tournament_badges.h"

#include "engine/describe/describe.h"
#include "services/player/save_client_settings.h"
#include "services/player/user_service_api.h"
#include "services/progression/tournaments/tournament_service_api.h"
#include "ui_framework/dialogs/not_available.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/lists/simple_base_vh.h"

namespace tidelark {

DESCRIBE(TournamentAchievementItemController, Component) {
    FIELDS(badgeImageBackground, badgeImage, onTopBadge, onNewBadge, onDefaultBadge);
    METHOD(onPress);
}

DESCRIBE(TournamentAchievementRowController, Component) {
    FIELD(achievementControllers);
}

namespace {

class TournamentAchievementViewHolder
    : public ControllerVH<TournamentAchievementViewModel, TournamentAchievementItemController> {
    void bind(const Ref<TournamentAchievementViewModel>& model) override { controller->setData(model->badge); }
};

class TournamentAchievementRowViewHolder
    : public ControllerVH<TournamentAchievementRowViewModel, TournamentAchievementRowController> {
    void bind(const Ref<TournamentAchievementRowViewModel>& model) override { controller->SetData(model); }
};

/// Also forgets the tournaments that the player no longer has, so that the set does not grow for ever.
void markSeen(const std::string& tournamentInstanceId) {
    auto& seen = clientSettings().tournamentBadgesSeen;
    const auto tournaments = loggedInUser()->tournamentUserData;
    // With no completed entries to compare against, pruning would empty the set, so the old ids
    // are kept.
    if (tournaments && !tournaments->completedEntries.empty()) {
        OrderedSet<std::string> kept;
        for (const auto& id : seen)
            if (std::ranges::any_of(tournaments->completedEntries,
                                    [&](const auto& entry) { return entry->tournamentId == id; }))
                kept.insert(id);
        seen = std::move(kept);
    }
    // Inserted after the pruning, so the id stays even if it is not among the completed entries.
    // With A and B seen and B and C completed, marking C leaves B and C.
    seen.insert(tournamentInstanceId);
    saveClientSettings().done();
}

} // namespace

SimpleBaseModel::ViewHolderFactory TournamentAchievementViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<TournamentAchievementViewHolder>;
}

SimpleBaseModel::ViewHolderFactory TournamentAchievementRowViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<TournamentAchievementRowViewHolder>;
}

// The badge must not be null, as its image address is read at once. A failed image load is
// swallowed and does not hold up the state.
void TournamentAchievementItemController::setData(const Ref<UserSummary::TournamentBadge>& newBadge) {
    badge = newBadge;
    badgeImageBackground->setImageUrl(TournamentServiceApi::getTournamentImage(badge->imageUrl, "background"))
        .catch_(noOwner, [] {})
        .done();
    badgeImage->setImageUrl(badge->imageUrl).catch_(noOwner, [] {}).done();
    updateState();
}

void TournamentAchievementItemController::updateState() const {
    // Being new outranks being a top badge, so a top badge gets its own look only after it has
    // been opened.
    if (!clientSettings().tournamentBadgesSeen.contains(badge->tournamentInstanceId)) onNewBadge();
    else (badge->topBadge ? onTopBadge : onDefaultBadge)();
}

Task<> TournamentAchievementItemController::onPress() {
    if (!badge || refusesMissingScreen("ui_modal_tournamentSummary")) co_return;
    const auto setupData = makeRef<TournamentBadgeSetupData>();
    // The setup data keeps its own reference to the badge, as this widget may be given another one
    // or be destroyed while the summary loads.
    setupData->badge = badge;
    const auto summary = co_await SceneUtils::LoadSceneAsyncAndShow("ui_modal_tournamentSummary", setupData);
    // If the summary did not open, the badge stays new.
    if (!summary) co_return;
    markSeen(setupData->badge->tournamentInstanceId);
    // The settings are updated in any case, but the widget's members may be read only if it still
    // exists.
    if (alive()) updateState();
}

void TournamentAchievementRowController::SetData(const Ref<TournamentAchievementRowViewModel>& rowModel) const {
    for (size_t index = 0; index < achievementControllers.size(); ++index) {
        // Slots past the end of the list are switched off, so a row with 5 slots and 3 badges
        // hides the last two. Badges beyond the number of slots are not shown.
        const bool used = index < rowModel->badges.size();
        achievementControllers[index]->node()->setActive(used);
        if (used) achievementControllers[index]->setData(rowModel->badges[index]);
    }
}

} // namespace tidelark
