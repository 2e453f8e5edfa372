/*
 * Fills a profile from two answers about one player, the summary and the social info, which
 * SetupAsync must have before ShowAsync draws them. The screen mixes two players: name, picture,
 * statistics and badges belong to the player named in loadData, while the level bar and the travel
 * actions use the logged-in user. The location cards load on their own after showing has begun, so
 * they never hold up the rest. Tapping a card closes the profile, reports the location as
 * unavailable, switches to it or first downloads its assets. A separate component lists the
 * logged-in player's badges of one category.
 */
#include "screens/social/profile/ui_user_profile_modal_controller.h"

#include "analytics/analytics_service_api.h"
#include "assets/asset_manager.h"
#include "connection/accounts/social_user_info.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "gameplay/data/game_asset_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/header_bar.h"
#include "screens/common/navigation.h"
#include "screens/common/widgets/location_progress_controllers.h"
#include "screens/common/widgets/location_rows.h"
#include "screens/common/widgets/profile_pic_controller.h"
#include "screens/common/widgets/tournament_badges.h"
#include "screens/social/report/ui_inappropriate_content_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/tournament/category_type.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/player/user_summary.h"
#include "social/users/name_util.h"
#include "social/users/social_user_service_api.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

namespace tidelark {

DESCRIBE(UIUserProfileModalController, UISimpleSceneController) {
    FIELDS(onProfileNoNameEdit, onGoToTournamentHistory, onOtherUserProfile, onDontShowMoreOptions, onBadges,
           onNoBadges, onTournamentHistory, onNoTournamentHistory, userNameField, levelField, trophyCount,
           currentXPField, maxXPField, tournamentsWonField, singleRoundCompletedField, roundsCompletedField,
           tournamentsEnteredField, topTenField, profilePic, levelSlider, tournamentAchievementItems,
           locationProgressScrollView, tournamentsScrollView);
    METHODS(updateTournamentBadgeScrollViews, reportUser, OnCollectionsButtonPress, onEditProfile);
    NEEDS(analyticsService, assetManager, fishService, fishingGameManager, gameAssetManager, gameDataService,
          socialUserService, userService);
}

DESCRIBE(ProfileTournamentBadges, Component) {
    FIELDS(categoryType, recentBadgesScrollAdapter, onRecentBadges, onRecentBadgesEmpty);
    NEEDS(userService);
}

DESCRIBE(ProfileCollectionItemController, Component) {}

DESCRIBE(ProfileCollectionsList, SceneNodeDataSet) {}

namespace {

// A label the scene does not have is passed over, so callers need no check of their own.
void setNumber(const Handle<Label>& label, int value, std::string_view format = {}) {
    if (label) label->setText(formatNumber(value, format));
}

/// Empty for a category without badges, or a summary without any.
const std::vector<Ref<UserSummary::TournamentBadge>>& badgesOf(const Ref<UserSummary>& summary, CategoryType category) {
    // Static because the function returns a reference, which needs an empty list that outlives the
    // call. A found list lives inside the summary, so the caller must keep the summary while using
    // it.
    static const std::vector<Ref<UserSummary::TournamentBadge>> none;
    if (!summary || !summary->tournamentStats) return none;
    const auto& recent = summary->tournamentStats->recentBadges;
    const auto found = recent.find(category);
    return found == recent.end() ? none : found->second;
}

} // namespace

Task<> UIUserProfileModalController::SetupAsync(Ref<ISetupData> setupData) {
    globalGameData = gameDataService->getCachedGlobalGameData();
    loadData = ConvertSetupData<SetupData>(setupData);
    // Opened without data of its own type, the screen shows the logged-in player.
    if (!loadData) loadData = makeRef<SetupData>(userService->getUserId());
    // Both asked at once; either failing fails the setup and the screen stays closed.
    auto summary = userService->getUserSummary(loadData->userId);
    auto info = socialUserService->getSocialUserInfo(loadData->userId);
    // The lists start by themselves only once shown, and the badge page may open hidden.
    if (locationProgressScrollView) locationProgressScrollView->Init();
    if (tournamentsScrollView) {
        tournamentsScrollView->Init();
        // The setup waits for this list, whereas the location list is waited for in
        // fillLocationList, which does not delay the screen.
        co_await waitUntil(this, [this] { return tournamentsScrollView->IsInitialized(); });
    }
    // Both requests are already running, so the total wait is about that of the slower one, not
    // the sum.
    userSummary = co_await summary;
    socialUserInfo = co_await info;
    // setupData is moved away here, so it has to stay after the conversion above.
    co_await UISimpleSceneController::SetupAsync(std::move(setupData));
}

Task<> UIUserProfileModalController::ShowAsync() {
    // Started without waiting: the cards appear when their sprites have loaded, while the profile
    // is filled and shown at once.
    fillLocationList().done();
    fillProfile();
    if (const auto analytics = analyticsService.get())
        analytics->postGeneralEventWithDefaultUser("enter-menu", "MENU", "USER_PROFILE");
    co_await UISimpleSceneController::ShowAsync();
    // These events come after the base has shown the screen. They are independent of each other,
    // so another player's profile opened on its badges raises both onGoToTournamentHistory and
    // onOtherUserProfile.
    if (!navigation().menuOrBarPageShown()) onProfileNoNameEdit();
    if (loadData->goToViewBadges) onGoToTournamentHistory();
    if (!userService->areUserIdsEqual(loadData->userId, userService->getUserId())) onOtherUserProfile();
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
    // The name and picture above need only the social info; everything below needs the summary.
    if (!userSummary) return;
    setNumber(levelField, userSummary->userLevel);
    setNumber(trophyCount, userSummary->trophies, "N0");

    // The level bar is always the logged-in player's own.
    const auto user = userService->getUser();
    if (user && user->level) {
        setNumber(currentXPField, user->level->xp, "N0");
        setNumber(maxXPField, user->level->xpRequired, "N0");
        if (levelSlider) {
            // The maximum goes first so that the new value is set against its own range. At 250 of
            // 400 XP after a level with a maximum of 100, the other order would set 250 against
            // 100.
            levelSlider->setMaxValue(float(user->level->xpRequired));
            levelSlider->setValue(float(user->level->xp));
        }
    }

    // A summary without statistics gets a default-made set, so the labels below are still written
    // instead of keeping their earlier text.
    const auto stats =
        userSummary->tournamentStats ? userSummary->tournamentStats : makeRef<UserSummary::TournamentStats>();
    setNumber(tournamentsWonField, stats->tournamentsWon);
    setNumber(singleRoundCompletedField, stats->singleRoundTournamentsCompleted);
    setNumber(roundsCompletedField, stats->roundsCompleted);
    setNumber(tournamentsEnteredField, stats->tournamentsEntered);
    setNumber(topTenField, stats->top10finishes);

    const auto latest = latestBadges(userSummary);
    // All slots are hidden first, then only those with a badge are shown again. With four slots
    // and two badges, the last two stay hidden.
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

// Daily badges take the places first: three daily and five hourly give the three daily ones and
// one hourly, and four or more daily leave no room for hourly ones.
std::vector<Ref<UserSummary::TournamentBadge>>
UIUserProfileModalController::latestBadges(const Ref<UserSummary>& summary) {
    std::vector<Ref<UserSummary::TournamentBadge>> latest;
    for (const auto category : {CategoryType::daily, CategoryType::hourly}) {
        const auto& badges = badgesOf(summary, category);
        latest.insert(latest.end(), badges.begin(), badges.end());
    }
    // Only ever shortens; without this check, resize would pad a shorter list with null badges.
    if (latest.size() > 4) latest.resize(4);
    return latest;
}

std::vector<Ref<TournamentAchievementRowViewModel>>
UIUserProfileModalController::historyRows(const Ref<UserSummary>& summary, CategoryType type) {
    // Goes through the lists of all categories and picks by the badge's own category, not by the
    // key it is stored under as badgesOf does. Null badges are dropped here, so the rows have no
    // gaps.
    std::vector<Ref<UserSummary::TournamentBadge>> kept;
    if (summary && summary->tournamentStats)
        for (const auto& [category, badges] : summary->tournamentStats->recentBadges)
            for (const auto& badge : badges)
                if (badge && badge->category == type) kept.push_back(badge);

    std::vector<Ref<TournamentAchievementRowViewModel>> rows;
    // Seven badges give rows starting at 0, 3 and 6. The last would end at 9, so std::min stops it
    // at 7 and it holds one badge. No badges give no rows.
    for (size_t first = 0; first < kept.size(); first += 3) {
        const auto row = makeRef<TournamentAchievementRowViewModel>();
        row->badges.assign(kept.begin() + std::ptrdiff_t(first),
                           kept.begin() + std::ptrdiff_t(std::min(first + 3, kept.size())));
        rows.push_back(row);
    }
    return rows;
}

void UIUserProfileModalController::updateTournamentBadgeScrollViews(CategoryType type) {
    if (type != CategoryType::hourly && type != CategoryType::daily && type != CategoryType::special) return;
    const auto history = historyRows(userSummary, type);
    // The adapter is given base-class references, and a vector of derived ones does not convert by
    // itself, so the elements are copied over.
    const std::vector<Ref<SimpleBaseModel>> rows(history.begin(), history.end());
    // ResetItems also runs with an empty list, so the rows of the tab left behind do not remain
    // under onNoTournamentHistory.
    if (tournamentsScrollView) tournamentsScrollView->data.ResetItems(rows);
    if (rows.empty()) onNoTournamentHistory();
    else onTournamentHistory();
}

Task<> UIUserProfileModalController::fillLocationList() {
    if (!locationProgressScrollView) co_return;
    co_await waitUntil(this, [this] { return locationProgressScrollView->IsInitialized(); });
    const auto loaded = co_await GameUIUtils::preloadLocationSprites(assetManager.get());
    // The profile can be closed while the sprites load; after that neither the list nor the tap
    // handlers may use this object.
    if (!alive()) co_return;

    std::vector<Ref<SimpleBaseModel>> cards;
    for (const auto& location : loaded.fishingLocations) {
        const auto card = makeRef<LocationProgressScrollModel>();
        // Assigns only the LocationProgress part of the card; the sprite and the tap handler
        // belong to the derived model and are set separately below.
        static_cast<LocationProgress&>(*card) = LocationProgress::of(location);
        card->locationSprite = valueOr(loaded.spritesByLocationId, location->id);
        card->onTap = Action<Handle<LocationProgressController>>(
            this, [this](const Handle<LocationProgressController>& tapped) { OnLocationButtonPressed(tapped); });
        cards.push_back(card);
    }
    locationProgressScrollView->data.ResetItems(cards);
}

void UIUserProfileModalController::OnLocationButtonPressed(const Handle<LocationProgressController>& card) {
    const auto location = card ? card->getLocationData() : nullptr;
    if (!location) return;
    const auto user = userService->getUser();
    // The player is already at this location, so there is nothing to load and closing the profile
    // is enough.
    if (user->inventory->selectedUserLocation->locationId == location->id) return Dismiss();

    // The logged-in user's record of the location decides whether travel is possible, even when
    // the profile shown is someone else's.
    const auto userLocation = fishService->getUserLocation(user, location->id);
    if (!userLocation) return GameUIUtils::showLocationUnavailablePopup(*fishService, location->id);
    const auto assets = gameAssetManager->getDLCAssetsForLocation(location->id);
    // With the assets already on the device the switch starts directly; otherwise the download
    // takes over and closes the profile through the action it is given.
    if (!assetManager->downloadRequiredForAssets(assets)) return OnSafeToSwapEnvironments(userLocation);
    GameUIUtils::downloadLocationAssets(userLocation, assets, Action<>(this, [this] { Dismiss(); })).done();
}

Task<> UIUserProfileModalController::SwapEnvironments(Ref<UserLocation> userLocation) {
    co_await GameUIUtils::setEnvironment(fishingGameManager.get(), fishService.get(), gameAssetManager.get(),
                                         userLocation->locationId);
    // The profile stays open until the environment is set, and may have been closed by other means
    // during that wait.
    if (alive()) Dismiss();
}

void UIUserProfileModalController::reportUser() {
    SceneUtils::LoadSceneAsyncAndShow<UIInappropriateContentController>(
        "ui_modalMenu_inappropriateContent", makeRef<UIInappropriateContentController::SetupData>(loadData->userId))
        .done();
}

void UIUserProfileModalController::OnCollectionsButtonPress() {
    // The collections are a screen of the navigation bar, below every modal: the profile makes way, and the bar
    // opens them, so that its other buttons can replace them.
    Dismiss();
    navigation().openCollections().done();
}

Task<> UIUserProfileModalController::onEditProfile() {
    // Fetched before closing and held in a local handle, because after DismissAsync this object
    // may be gone. The handle is tested again below, since the bar can disappear during the wait
    // too.
    const auto header = headerBar();
    if (!header) co_return;
    co_await DismissAsync();
    // The name and the picture are changed in the bar's side panel.
    if (header) header->openSidebar();
}

// The badges of one category

Task<> ProfileTournamentBadges::fill() {
    // The request starts before the wait for the list, so the two overlap.
    auto summary = userService->getUserSummary(userService->getUserId());
    if (recentBadgesScrollAdapter)
        co_await waitUntil(this, [this] { return recentBadgesScrollAdapter->IsInitialized(); });
    try {
        userSummary = co_await summary;
    } catch (const std::exception&) {
        co_return; // The list stays empty.
    }
    if (!alive()) co_return;
    // This reference points into userSummary, which is a member and so keeps the badges in place
    // while the rows are built.
    const auto& badges = badgesOf(userSummary, categoryType);
    // The adapter is not touched when there are no badges; the event alone announces the empty
    // state.
    if (badges.empty()) co_return onRecentBadgesEmpty();
    onRecentBadges();
    std::vector<Ref<SimpleBaseModel>> rows;
    for (const auto& badge : badges) {
        const auto row = makeRef<TournamentAchievementViewModel>();
        row->badge = badge;
        rows.push_back(row);
    }
    if (recentBadgesScrollAdapter) recentBadgesScrollAdapter->data.ResetItems(rows);
}

} // namespace tidelark
