/*
 * Draws one leaderboard row in one of three ways: dashes for a free place, local data for the
 * player's own row, and two requests for anyone else. setData stores the model and the user id
 * before updateUI runs, and the answers are checked against that id, since a row can be given
 * another player while they are on their way.
 */
#include "screens/competition/tournaments/tournament_leaderboard_controller.h"

#include "core/localization/translate.h"
#include "core/numbers/number_extensions.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "screens/common/widgets/profile_pic_controller.h"
#include "screens/common/widgets/rod_buttons.h"
#include "screens/competition/tournaments/tournament_rows.h"
#include "screens/social/profile/ui_user_profile_modal_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "social/users/name_util.h"
#include "social/users/social_user_service_api.h"
#include "ui_framework/dialogs/not_available.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {

DESCRIBE(TournamentLeaderboardController, Component) {
    FIELDS(onZebraStripe, onUserRow, userImage, rankField, userNameField, scoreField, userLevelField, rodSummaryButton);
    METHODS(onViewProfile);
    NEEDS(fishService, socialUserService, userService);
}

namespace {

constexpr int NAME_LENGTH = 14;

// Builds the player's rod data from the inventory, without a request. With no rod selected,
// rodLevel keeps its default.
Ref<RodSummaryData> ownRod(FishServiceApi& fishService, const Ref<User>& user) {
    auto rod = makeRef<RodSummaryData>();
    rod->locationId = user->inventory->selectedLocationId;
    if (const auto selected = fishService.getSelectedUserRod(user)) rod->rodLevel = selected->level;
    return rod;
}

} // namespace

void TournamentLeaderboardController::setData(const Ref<TournamentLeaderboardViewModel>& model) {
    leaderboardItemData = model;
    // Must be set before updateUI sends its requests. A free place clears it, so answers still on
    // their way for the former player are dropped.
    _userId = model->entry ? std::optional(model->entry->userId) : std::nullopt;
    updateUI();
}

void TournamentLeaderboardController::updateUI() {
    // Needs a model, so it may run only after setData.
    const auto& model = *leaderboardItemData;
    rankField->setText(model.rank ? NumberExtensions::toOrdinal(*model.rank, "N0") : "N/A");
    scoreField->setText(
        model.entry ? formatText("{0:N0} {1}", model.entry->score, translate("common.points-abbreviation")) : "--");
    // The player's row gets its own look and no stripe. For the others, rank 3 sends true, rank 4
    // false and a missing rank true.
    if (model.isUserRow) onUserRow();
    else onZebraStripe(!model.rank || *model.rank % 2 != 0);

    if (!model.entry) {
        userNameField->setText("--");
        userLevelField->setText("--");
        if (rodSummaryButton) rodSummaryButton->node()->setActive(false);
        userImage->node()->setActive(false);
        return;
    }

    // Shows the picture again in case this row was a free place before, which hides it.
    userImage->node()->setActive(true);
    if (model.isUserRow) {
        const auto user = userService->getUser();
        userNameField->setPlainText(NameUtil::trimToLength(user->username, NAME_LENGTH));
        userLevelField->setText(formatNumber(user->level ? user->level->level : 0, "N0"));
        if (rodSummaryButton) {
            rodSummaryButton->node()->setActive(true);
            rodSummaryButton->setRodData(ownRod(*fishService, user));
        }
        userImage->setUserAndImage(user->id, user->profilePicURL).done();
        return;
    }

    // Placeholders replace the former player's name, level and picture until the answers arrive.
    userNameField->setText(translate("common.retrieving"));
    userLevelField->setText("");
    userImage->reset();
    const auto userId = model.entry->userId;
    // The requests can outlast the row, so the callbacks hold a handle and test it before use.
    const Handle<TournamentLeaderboardController> self = this;
    userService.get()
        ->getUserSummary(userId)
        .then(noOwner,
              [self](const Ref<UserSummary>& summary) {
                  // This answer brings level and rod, the other one name and picture. They may
                  // come in either order, so each checks the id for itself and writes only its own
                  // fields.
                  if (!self || !summary || !self->_userId || *self->_userId != summary->userId) return;
                  if (self->rodSummaryButton) {
                      self->rodSummaryButton->node()->setActive(true);
                      self->rodSummaryButton->setRodData(summary->rodSummaryData);
                  }
                  self->userLevelField->setText(formatNumber(summary->userLevel, "N0"));
              })
        .done();
    socialUserService.get()
        ->getSocialUserInfo(userId)
        .then(noOwner,
              [self](const Ref<SocialUserInfo>& info) {
                  if (!self || !info || !self->_userId || *self->_userId != info->userId) return;
                  self->userNameField->setPlainText(NameUtil::trimToLength(info->name, NAME_LENGTH));
                  self->userImage->node()->setActive(true);
                  self->userImage->setUserAndImage(info).done();
              })
        .done();
}

Task<> TournamentLeaderboardController::onViewProfile() {
    const auto& entry = leaderboardItemData ? leaderboardItemData->entry : nullptr;
    // A free place has no profile to open.
    if (!entry || entry->userId.empty()) co_return;
    constexpr auto scene = "ui_modalMenu_userProfile";
    if (refusesMissingScreen(scene)) co_return;
    auto setupData = makeRef<UIUserProfileModalController::SetupData>(entry->userId);
    // The player's own profile opens without the further options.
    setupData->disableMoreOptions = entry->userId == userService->getUserId();
    co_await SceneUtils::LoadSceneAsyncAndShow<UIUserProfileModalController>(scene, setupData);
}

} // namespace tidelark
