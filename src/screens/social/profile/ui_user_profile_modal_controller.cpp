#include "screens/social/profile/ui_user_profile_modal_controller.h"

#include "analytics/analytics_service_api.h"
#include "connection/accounts/social_user_info.h"
#include "core/startup/service_locator.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "screens/menu/profile/profile_pic_controller.h"
#include "screens/menu/tournaments/tournament_badges.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/player/user_summary.h"
#include "services/player/wallet.h"
#include "social/users/name_util.h"
#include "social/users/social_user_service_api.h"
#include "ui_toolkit/controls/bel_slider.h"

namespace tidelark {

DESCRIBE(UIUserProfileModalController, UISimpleSceneController) {
    FIELDS(onProfileNoNameEdit, onGoToTournamentHistory, onOtherUserProfile, onDontShowMoreOptions, onBadges,
           onNoBadges, userNameField, levelField, trophyCount, currentXPField, maxXPField, tournamentsWonField,
           singleRoundCompletedField, roundsCompletedField, tournamentsEnteredField, topTenField, profilePic,
           levelSlider, tournamentAchievementItems);
}

namespace {

void setNumber(const Handle<Label>& label, int value, std::string_view format = {}) {
    if (label) label->setText(formatNumber(value, format));
}

} // namespace

Task<> UIUserProfileModalController::SetupAsync(Ref<ISetupData> setupData) {
    const auto users = getService<UserServiceApi>();
    loadData = ConvertSetupData<SetupData>(setupData);
    if (!loadData) loadData = makeRef<SetupData>(users->getUserId());
    // Both asked at once; either failing fails the setup and the screen stays closed.
    auto summary = users->getUserSummary(loadData->userId);
    auto info = getService<SocialUserServiceApi>()->getSocialUserInfo(loadData->userId);
    userSummary = co_await summary;
    socialUserInfo = co_await info;
    co_await UISimpleSceneController::SetupAsync(std::move(setupData));
}

Task<> UIUserProfileModalController::ShowAsync() {
    fillProfile();
    if (const auto analytics = safeGetService<AnalyticsServiceApi>())
        analytics->postGeneralEventWithDefaultUser("enter-menu", "MENU", "USER_PROFILE");
    co_await UISimpleSceneController::ShowAsync();
    const auto users = getService<UserServiceApi>();
    if (loadData->goToViewBadges) onGoToTournamentHistory();
    if (!users->areUserIdsEqual(loadData->userId, users->getUserId())) onOtherUserProfile();
    if (loadData->disableMoreOptions) onDontShowMoreOptions();
}

void UIUserProfileModalController::fillProfile() {
    if (socialUserInfo) {
        if (userNameField) {
            // Another player's name is their own text, never markup.
            userNameField->setRichText(false);
            userNameField->setText(NameUtil::trimToLength(socialUserInfo->name, 14));
        }
        if (profilePic) profilePic->setImageUrl(socialUserInfo->imageUrl).catch_(noOwner, [] {}).done();
    }
    if (!userSummary) return;
    setNumber(levelField, userSummary->userLevel);
    setNumber(trophyCount, userSummary->trophies, "N0");

    // The level bar is always the logged-in player's own.
    const auto user = getService<UserServiceApi>()->getUser();
    if (user && user->level) {
        setNumber(currentXPField, user->level->xp, "N0");
        setNumber(maxXPField, user->level->xpRequired, "N0");
        if (levelSlider) {
            levelSlider->setMaxValue(float(user->level->xpRequired));
            levelSlider->setValue(float(user->level->xp));
        }
    }

    const auto stats =
        userSummary->tournamentStats ? userSummary->tournamentStats : makeRef<UserSummary::TournamentStats>();
    setNumber(tournamentsWonField, stats->tournamentsWon);
    setNumber(singleRoundCompletedField, stats->singleRoundTournamentsCompleted);
    setNumber(roundsCompletedField, stats->roundsCompleted);
    setNumber(tournamentsEnteredField, stats->tournamentsEntered);
    setNumber(topTenField, stats->top10finishes);

    // The latest badges: the daily ones, then the hourly ones, the first four.
    std::vector<Ref<UserSummary::TournamentBadge>> latest;
    for (const auto category : {CategoryType::daily, CategoryType::hourly})
        if (const auto found = stats->recentBadges.find(category); found != stats->recentBadges.end())
            latest.insert(latest.end(), found->second.begin(), found->second.end());
    if (latest.size() > 4) latest.resize(4);
    for (const auto& item : tournamentAchievementItems)
        if (item) item->node()->setActive(false);
    for (size_t i = 0; i < tournamentAchievementItems.size() && i < latest.size(); ++i) {
        if (!tournamentAchievementItems[i]) continue;
        tournamentAchievementItems[i]->setData(latest[i]);
        tournamentAchievementItems[i]->node()->setActive(true);
    }
    if (latest.empty()) onNoBadges();
    else onBadges();
}

} // namespace tidelark
