/*
 * Fills an adventure group's leaderboard and draws its rows. The list controller fetches the
 * entries, makes a model of each and hands them to the scroll adapter, whose view holders pass
 * them on to the row widget. A row draws rank and score at once from its entry. The rest comes
 * from the logged-in user for the player's own row, and from two separate requests for anyone
 * else's. Those answers may arrive after the row has moved on to another player, so each is
 * checked against the row's current user id.
 */
#include "screens/competition/adventures/adventures_leaderboard_list_controller.h"

#include "core/localization/translate.h"
#include "core/numbers/number_extensions.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "screens/common/widgets/profile_pic_controller.h"
#include "screens/common/widgets/rod_buttons.h"
#include "screens/social/profile/ui_user_profile_modal_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/player/user_summary.h"
#include "services/progression/adventures/adventure_service_api.h"
#include "social/users/name_util.h"
#include "social/users/social_user_service_api.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

namespace tidelark {

DESCRIBE(AdventuresLeaderboardListController, Component) {
    FIELDS(_scrollAdapter, _adventureLeaderboardRowEntry);
    NEEDS(_adventureServiceApi, _userServiceApi);
}

DESCRIBE(UIWidgetAdventureLeaderboardRow, Component) {
    FIELDS(onZebraStripe, onUserRow, userImage, rankField, userNameField, scoreField, userLevelField, rodSummaryButton);
    METHODS(onViewProfile);
    NEEDS(fishService, socialUserService, userService);
}

namespace {

// Holds for the player's own name and for everyone else's.
constexpr int NAME_LENGTH = 14;

class AdventureLeaderboardRowViewHolder
    : public ControllerVH<AdventureLeaderboardRowModel, UIWidgetAdventureLeaderboardRow> {
    void bind(const Ref<AdventureLeaderboardRowModel>& model) override {
        controller->SetData(model);
        // Moves the row behind its siblings at each binding, so sibling order follows the order in
        // which rows were last bound.
        root->node()->setAsLastSibling();
    }
};

} // namespace

SimpleBaseModel::ViewHolderFactory AdventureLeaderboardRowModel::GetNewModelViewHolder() const {
    return makeViewHolder<AdventureLeaderboardRowViewHolder>;
}

// The group id is taken by value because the coroutine still reads it after its first wait, when a
// caller's string might be gone.
Task<> AdventuresLeaderboardListController::init(std::string adventureGroupId) {
    // The screen may call this before the adapter is ready to take items.
    co_await waitUntil(this, [this] { return _scrollAdapter->IsInitialized(); });

    Ref<AdventureLeaderboard> leaderboard;
    try {
        leaderboard = co_await _adventureServiceApi->getAdventureGroupLeaderboard(adventureGroupId);
    } catch (const Exception& error) {
        // The failure ends here, so an awaiting screen carries on as after a success.
        logWarning("The leaderboard of {} did not come: {}", adventureGroupId, error.what());
        co_return;
    }
    // The component can be destroyed while the fetch runs, so nothing of it may be touched before
    // this check.
    if (!alive() || !leaderboard) co_return;

    const auto userId = _userServiceApi->getUserId();
    std::vector<Ref<AdventureLeaderboardRowModel>> rows;
    std::optional<int> ownIndex;
    for (const auto& entry : leaderboard->entries) {
        auto& row = rows.emplace_back(makeRef<AdventureLeaderboardRowModel>(_adventureLeaderboardRowEntry));
        row->Data = entry;
        row->IsUserRow = entry->userId == userId;
        // The row has already been added, so its index is the size less one: the third entry gives
        // 2. Should the user appear twice, the first entry is the one scrolled to.
        if (row->IsUserRow && !ownIndex) ownIndex = int(rows.size()) - 1;
    }
    _scrollAdapter->data.ResetItems(rows);
    if (ownIndex) _scrollAdapter->ScrollTo(*ownIndex, false, true, true).done();
}

void UIWidgetAdventureLeaderboardRow::SetData(const Ref<AdventureLeaderboardRowModel>& model) {
    _model = model;
    // Must be set before refresh, which copies it into its requests. A model without data empties
    // it, which drops answers still under way and turns onViewProfile off.
    _userId = model->Data ? model->Data->userId : std::string();
    refresh();
}

void UIWidgetAdventureLeaderboardRow::refresh() {
    if (!_model || !_model->Data) return;
    const auto& entry = *_model->Data;
    rankField->setText(NumberExtensions::toOrdinal(entry.rankIndex + 1, "N0"));
    scoreField->setText(formatText("{0:N0} {1}", entry.points, translate("common.points-abbreviation")));
    // The stripe comes from the zero-based index: the row shown as first raises 0, the second 1.
    if (_model->IsUserRow) onUserRow();
    else onZebraStripe(entry.rankIndex % 2);

    // The player's own data is at hand, so this branch fills the row without a request and returns
    // before the placeholders below.
    if (_model->IsUserRow) {
        const auto user = userService->getUser();
        userNameField->setPlainText(NameUtil::trimToLength(user->username, NAME_LENGTH));
        userLevelField->setText(formatNumber(user->level ? user->level->level : 0, "N0"));
        if (rodSummaryButton) {
            auto rod = makeRef<RodSummaryData>();
            rod->locationId = user->inventory->selectedLocationId;
            if (const auto selected = fishService->getSelectedUserRod(user)) rod->rodLevel = selected->level;
            rodSummaryButton->setRodData(rod);
        }
        userImage->setUserAndImage(user->id, user->profilePicURL).done();
        return;
    }

    // Clears what an earlier player left in the row until the answers come.
    userNameField->setText(translate("common.retrieving"));
    userLevelField->setText("");
    userImage->reset();
    // The callbacks hold a handle and a copy of the id, as the row may be destroyed or bound anew
    // before they run.
    const Handle<UIWidgetAdventureLeaderboardRow> self = this;
    const auto userId = _userId;
    userService->getUserSummary(userId)
        .then(noOwner,
              [self, userId](const Ref<UserSummary>& summary) {
                  // If the row went from player A to player B meanwhile, _userId is B's and A's
                  // answer is dropped.
                  if (!self || self->_userId != userId || !summary) return;
                  if (self->rodSummaryButton) self->rodSummaryButton->setRodData(summary->rodSummaryData);
                  self->userLevelField->setText(formatNumber(summary->userLevel, "N0"));
              })
        .done();
    // Independent of the summary: either may come first, and they write different fields.
    socialUserService->getSocialUserInfo(userId)
        .then(noOwner,
              [self, userId](const Ref<SocialUserInfo>& info) {
                  if (!self || self->_userId != userId || !info) return;
                  self->userNameField->setPlainText(NameUtil::trimToLength(info->name, NAME_LENGTH));
                  self->userImage->setUserAndImage(info).done();
              })
        .done();
}

Task<> UIWidgetAdventureLeaderboardRow::onViewProfile() {
    if (_userId.empty()) co_return;
    auto setupData = makeRef<UIUserProfileModalController::SetupData>(_userId);
    // On the player's own profile the further options are turned off.
    setupData->disableMoreOptions = _model && _model->IsUserRow;
    co_await SceneUtils::LoadSceneAsyncAndShow<UIUserProfileModalController>("ui_modalMenu_userProfile", setupData);
}

} // namespace tidelark
