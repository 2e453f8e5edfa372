/*
 * Fills one adventure page and carries out the player's choices on it. Data comes from the list
 * through setData and from the hub through onAdventureUpdated; both store it and start refresh,
 * which waits until the page is active and the goal list is ready. refresh then settles the goal
 * category and fills the widgets, rows, countdown and rank from it. The category is kept in the
 * scroll model, so a refill does not lose it. Claims run under an input lock and do not change the
 * adventure here: the next record brings the new state.
 */
#include "screens/competition/adventures/ui_widget_event_page.h"

#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/localization/translate.h"
#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "screens/competition/adventures/adventures_processor.h"
#include "screens/competition/adventures/event_goals.h"
#include "screens/competition/adventures/event_reward_track.h"
#include "screens/competition/adventures/events_ui_view_controller.h"
#include "screens/competition/adventures/ui_adventure_leaderboard_controller.h"
#include "screens/rewards/reveal/multi_reward_claimer.h"
#include "services/player/user_service_api.h"
#include "services/progression/goals/fishing_actions.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {

DESCRIBE(UIWidgetEventPage::EventPage) {
    FIELD(Loading);
}
DESCRIBE(UIWidgetEventPage::GoalTimer) {
    FIELDS(NoGoalTime, GoalTicking, GoalEnded);
}
DESCRIBE(UIWidgetEventPage::States) {
    FIELDS(EventView, GoalTime);
}
DESCRIBE(UIWidgetEventPage, Component) {
    FIELDS(_eventIcon, _adventureExpireCountdownTextField, _eventRewardTrackContainerUIWidget,
           _eventGoalCategoriesUIWidget, _eventRewardContainerUIWidget, _goalsScrollList, _fishFrenzyRow,
           _specialGoalRow, _standardGoalRow, _states);
    METHODS(HandleOnRewardTrackGiftClicked, HandleOnInfoButtonClicked);
    NEEDS(_adventureServiceApi, userService);
}

namespace {

// The smallest span a Duration can hold, so a timed category with zero or negative time left
// counts as over.
constexpr Duration ONE_TICK = Duration::fromTicks(1);

// The sort is stable, so categories with an equal order keep the order the map gives them.
std::vector<Ref<AdventureCategory>> categoriesInOrder(const UserAdventure& adventure) {
    std::vector<Ref<AdventureCategory>> categories;
    for (const auto& [id, category] : adventure.config->categories) categories.push_back(category);
    std::ranges::stable_sort(categories, {}, [](const Ref<AdventureCategory>& category) { return category->order; });
    return categories;
}

// A category without goals counts as settled, since all_of is true for an empty range, and
// chooseCategory then passes over it.
bool everyGoalSettled(const UserAdventure& adventure, const std::string& categoryId) {
    const auto goals = valueOr(adventure.adventureItemsByCategoryMap, categoryId);
    return std::ranges::all_of(
        goals, [](const Ref<UserAdventure::Item>& goal) { return goal->isAccomplished() || goal->isFailed(); });
}

/// Over its time, or ended early by the server, which takes it out of the player's record.
bool hasEnded(UserServiceApi& users, const Ref<UserAdventure>& adventure) {
    if (!adventure) return false;
    if (adventure->isExpired()) return true;
    // Only a record that lacks the adventure counts as an early end. With no user or no record
    // nothing is known, and the answer is false.
    const auto user = users.getUser();
    return user && user->adventures && !valueOr(user->adventures->activeAdventures, adventure->id);
}

/// Says why a claim was refused: a goal not reached or a tier already claimed; the next record puts the page right.
/// An adventure that has ended is refused too, and then the screen's own notice of the end says so within a second: a
/// refusal over it would only take the notice's place, or lose its own to it.
void showRefusal(UserServiceApi& users, const Ref<UserAdventure>& adventure) {
    if (hasEnded(users, adventure)) return;
    GenericPopup::show(translate("adventures.claim-refused-title"), translate("adventures.claim-refused")).done();
}

} // namespace

// Paired with onDisable, which drops both subscriptions, so a page that is off gets neither
// records nor ticks.
void UIWidgetEventPage::onEnable() {
    eventHub().subscribe<UserAdventureDataUpdatedEvent>(this, &UIWidgetEventPage::onAdventureUpdated);
    eventHub().subscribe<PeriodicPingEvent>(this, &UIWidgetEventPage::updateCountdown);
}

void UIWidgetEventPage::onDisable() {
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
}

// Binding and refreshing

void UIWidgetEventPage::setData(const Ref<UserAdventureScrollModel>& model) {
    // Has to run before `data` is replaced, as it carries the category from the old model to the
    // new one. A model that already has its own category keeps it.
    if (model && model->categoryFilter.empty() && data) model->categoryFilter = data->categoryFilter;
    data = model;
    if (!data || !data->UserAdventure) return;
    _currentUserAdventure = data->UserAdventure;
    refresh().done();
}

void UIWidgetEventPage::onAdventureUpdated(const UserAdventureDataUpdatedEvent& event) {
    if (!data || !data->UserAdventure || !data->UserAdventure->config || !event.adventure) return;
    const auto updated = valueOr(event.adventure->activeAdventures, data->UserAdventure->config->id);
    // An adventure missing from the record leaves the page as it stands; the screen's own tick
    // announces the end.
    if (!updated) return;
    // Written into the shared model too, so the screen's list holds the same object as the page.
    data->UserAdventure = updated;
    _currentUserAdventure = updated;
    refresh().done();
}

void UIWidgetEventPage::localizeText() {
    if (_currentUserAdventure) refresh().done();
}

// The order inside matters: chooseCategory has to come before the category widget, the goals and
// the countdown, because all three read data->categoryFilter.
Task<> UIWidgetEventPage::refresh() {
    if (!alive() || !data || !data->UserAdventure) co_return;
    // Both waits end as cancelled when the page is destroyed.
    if (co_await outcomeOf(waitUntil(this, [this] { return node()->activeInHierarchy(); }))) co_return;
    if (co_await outcomeOf(waitUntil(this, [this] { return !_goalsScrollList || _goalsScrollList->IsInitialized(); })))
        co_return;
    // The state is read only after the waits, since setData or a new record may have replaced it
    // meanwhile. Several refreshes can be waiting at once, and each then fills the page from the
    // latest adventure.
    if (!alive() || !_currentUserAdventure || !_currentUserAdventure->config) co_return;
    const auto adventure = _currentUserAdventure;
    const auto& config = *adventure->config;

    // This is the tier the claim button claims. Each refresh moves it back to the next unclaimed
    // one, whichever gift was tapped before.
    _currentSelectedRewardTierIndex = adventure->nextUnclaimedRewardTierIndex();
    if (_eventRewardTrackContainerUIWidget) _eventRewardTrackContainerUIWidget->SetData(adventure);
    if (_eventRewardContainerUIWidget)
        _eventRewardContainerUIWidget->SetData(adventure,
                                               {this, &UIWidgetEventPage::HandleOnRewardTrackLeaderboardButtonClicked},
                                               {this, &UIWidgetEventPage::HandleOnRewardTrackClaimButtonClicked});
    if (_eventIcon) _eventIcon->setImageUrl(config.metadata.AdventureHeaderImage).catch_(noOwner, [] {}).done();
    chooseCategory();
    if (_eventGoalCategoriesUIWidget)
        _eventGoalCategoriesUIWidget->SetData(adventure, data->categoryFilter,
                                              {this, &UIWidgetEventPage::HandleOnCategoryClicked});
    fillGoals();
    updateCountdown();
    // Not awaited: the page is complete without the rank, which is added when the request returns.
    if (config.hasLeaderboard) showRank(adventure).done();
}

// Keeps a category that is already set. Otherwise it takes the first unlocked one, by order, that
// has an open goal and time left. Failing that it takes the last unlocked, and failing that the
// very first. With A settled, B out of time and C locked, the choice is B.
void UIWidgetEventPage::chooseCategory() {
    if (!data->categoryFilter.empty()) return;
    const auto& adventure = *_currentUserAdventure;
    const auto categories = categoriesInOrder(adventure);
    std::string lastUnlocked;
    for (const auto& category : categories) {
        const auto& id = category->category;
        if (adventure.categoryLocked(id)) continue;
        // Noted before the tests below, so that a settled or finished category can still serve as
        // the fallback.
        lastUnlocked = id;
        if (everyGoalSettled(adventure, id)) continue;
        // A timed category without an expiration time counts as open.
        const bool timed = category->categoryType() == AdventureCategory::CategoryType::Timed &&
                           adventure.categoryHasExpirationTime(id);
        if (!timed || adventure.categoryTimeRemaining(id) >= ONE_TICK) {
            data->categoryFilter = id;
            return;
        }
    }
    if (!lastUnlocked.empty()) data->categoryFilter = lastUnlocked;
    else if (!categories.empty()) data->categoryFilter = categories.front()->category;
}

// Makes one row for each goal, in the map's order. claimGoal counts positions in that same list,
// so sorting or filtering here would make the scroll in fillGoals land on the wrong row.
std::vector<Ref<EventGoalRowModel>> UIWidgetEventPage::goalRowsOf(const std::string& categoryId) {
    std::vector<Ref<EventGoalRowModel>> rows;
    for (const auto& goal : valueOr(_currentUserAdventure->adventureItemsByCategoryMap, categoryId)) {
        auto row = makeRef<EventGoalRowModel>(_standardGoalRow);
        row->Data = goal;
        row->GoCallback = {this, &UIWidgetEventPage::GoalRowGoButtonClickedCallback};
        row->ClaimCallback = {this, &UIWidgetEventPage::GoalRowClaimButtonClickedCallback};
        rows.push_back(row);
    }
    return rows;
}

void UIWidgetEventPage::fillGoals() {
    const auto& adventure = *_currentUserAdventure;
    // A category carried over from another model may not exist in this adventure; the first by
    // order then replaces it.
    if (!adventure.adventureItemsByCategoryMap.contains(data->categoryFilter)) {
        const auto categories = categoriesInOrder(adventure);
        if (!categories.empty()) data->categoryFilter = categories.front()->category;
    }
    const auto rows = goalRowsOf(data->categoryFilter);
    if (!_goalsScrollList) return;
    _goalsScrollList->data.ResetItems(rows);
    // Set by claimGoal, with -1 for no claim. The scroll has to follow ResetItems, which replaces
    // the rows, and the value is cleared so that later refreshes leave the player's position
    // alone.
    if (_isClaimingGoalIndex != -1) {
        _goalsScrollList->ScrollTo(_isClaimingGoalIndex, true, true, true).done();
        _goalsScrollList->ScrollToRequestedIndexInstantly();
        _isClaimingGoalIndex = -1;
    }
}

// Shows the time of the chosen category, not of the whole adventure, whose countdown the screen
// keeps. Besides the ping, refresh and a category change call it, so the state does not lag until
// the next tick.
void UIWidgetEventPage::updateCountdown() {
    if (!_currentUserAdventure || !data || data->categoryFilter.empty()) return;
    const auto& adventure = *_currentUserAdventure;
    const auto& id = data->categoryFilter;
    if (!adventure.categoryHasExpirationTime(id)) _states.GoalTime.NoGoalTime();
    else if (adventure.categoryHasExpired(id)) _states.GoalTime.GoalEnded();
    else {
        if (_adventureExpireCountdownTextField)
            _adventureExpireCountdownTextField->setText(
                TimeUtilFormatter::timeRemainingFormat(adventure.categoryTimeRemaining(id)));
        _states.GoalTime.GoalTicking();
    }
}

// Takes the adventure by value because the request can outlast the caller and the page's current
// adventure.
Task<> UIWidgetEventPage::showRank(Ref<UserAdventure> adventure) {
    if (!_adventureServiceApi || !adventure->adventureGroupEntry) co_return;
    // Kept in a variable because outcomeOf yields only the error; the leaderboard itself is read
    // from here afterwards.
    const auto asked =
        _adventureServiceApi->getAdventureGroupLeaderboard(adventure->adventureGroupEntry->adventureGroupId);
    if (co_await outcomeOf(Promise<>(asked))) co_return;
    // A page reused for another adventure meanwhile keeps its own rank.
    if (!alive() || !_currentUserAdventure || _currentUserAdventure->id != adventure->id) co_return;
    const auto me = userService->getUserId();
    const auto& entries = asked.result()->entries;
    const auto mine = std::ranges::find_if(entries, [&](const auto& entry) { return entry->userId == me; });
    // rankIndex counts from zero, so index 0 is shown as rank 1. A player who is not among the
    // entries leaves the rank as it was.
    if (mine != entries.end() && _eventRewardContainerUIWidget)
        _eventRewardContainerUIWidget->setCurrentLeaderboardRank((*mine)->rankIndex + 1);
}

// The player's choices

void UIWidgetEventPage::HandleOnCategoryClicked(const Ref<AdventureCategory>& category) {
    if (!category || !data || !_currentUserAdventure) return;
    // Stored in the model, where chooseCategory finds it and leaves it alone at the next refresh.
    data->categoryFilter = category->category;
    const auto rows = goalRowsOf(data->categoryFilter);
    updateCountdown();
    if (!_goalsScrollList) return;
    _goalsScrollList->data.ResetItems(rows);
    // Another category starts from its top, unlike a refill after a claim, which returns to the
    // claimed goal.
    _goalsScrollList->jumpToStart();
}

void UIWidgetEventPage::HandleOnRewardTrackGiftClicked(int index) {
    if (!_currentUserAdventure || !_currentUserAdventure->config) return;
    const auto& tiers = _currentUserAdventure->config->rewards;
    // An index outside the configured tiers is ignored, before it is used to read the list.
    if (index < 0 || index >= std::ssize(tiers)) return;
    if (_eventRewardContainerUIWidget) _eventRewardContainerUIWidget->SetRewards(index, tiers[size_t(index)]->reward);
    if (_eventRewardTrackContainerUIWidget) _eventRewardTrackContainerUIWidget->SetActiveToggle(index);
    // HandleOnRewardTrackClaimButtonClicked claims this tier, until the next refresh sets it back.
    _currentSelectedRewardTierIndex = index;
}

void UIWidgetEventPage::HandleOnRewardTrackClaimButtonClicked(const Ref<UserAdventure>& adventure) {
    if (!adventure || !adventure->config) return;
    // The tier is passed by value, so tapping another gift during the request does not change what
    // is being claimed.
    claimTier(adventure, _currentSelectedRewardTierIndex).done();
}

Task<> UIWidgetEventPage::claimTier(Ref<UserAdventure> adventure, int tierIndex) {
    // Held in an optional so that it can be released before the coroutine ends.
    auto lock = std::make_optional<InputLock>(EVENT_TRACK_REWARD_CLAIM_LOCK, BusyIndicator::Allowed);
    const auto claimed = _adventureServiceApi->claimAdventureTierReward(adventure->config->id, tierIndex);
    const Error error = co_await outcomeOf(Promise<>(claimed));
    // Released before the refusal or the rewards appear, or they would open with input still
    // locked.
    lock.reset();
    if (error) {
        showRefusal(*userService, adventure);
        co_return;
    }
    // A missing result counts as no items, and then no reveal starts.
    const auto& items = claimed.result() ? claimed.result()->rewardedItems : std::vector<Ref<RewardedItem>>{};
    if (!items.empty()) makeRef<MultiRewardClaimer>(items)->run().done();
}

void UIWidgetEventPage::GoalRowClaimButtonClickedCallback(const Ref<EventGoalRowModel>& model) {
    // claimGoal follows this whole chain without checking, so a gap in it has to stop the claim
    // here.
    if (!model || !model->Data || !model->Data->config || !model->Data->config->adventureConfig) return;
    claimGoal(model).done();
}

Task<> UIWidgetEventPage::claimGoal(Ref<EventGoalRowModel> model) {
    const auto goal = model->Data;
    // Taken before the wait, as a new record may replace the page's adventure meanwhile, and the
    // goal has to be looked up in the adventure it came from.
    const auto adventure = _currentUserAdventure;
    auto lock = std::make_optional<InputLock>(EVENT_REWARD_CLAIM_LOCK, BusyIndicator::Allowed);
    const auto claimed = _adventureServiceApi->claimAdventureReward(goal->config->adventureConfig->id, goal->itemIndex);
    const Error error = co_await outcomeOf(Promise<>(claimed));
    lock.reset();
    if (error) {
        showRefusal(*userService, adventure);
        co_return;
    }
    // The position is written to a member, so the page must still be alive. The reveal below uses
    // only local values and runs even if the page has gone.
    if (alive() && adventure) {
        const auto goals = valueOr(adventure->adventureItemsByCategoryMap, goal->config->category);
        const auto place = std::ranges::find(goals, goal);
        // The place within the goal's own category, counted from zero: the third goal gives 2.
        // fillGoals scrolls there at the next refill.
        if (place != goals.end()) _isClaimingGoalIndex = int(place - goals.begin());
    }
    const auto result = claimed.result();
    if (result && !result->rewardedItems.empty()) makeRef<MultiRewardClaimer>(result->rewardedItems)->run().done();
}

void UIWidgetEventPage::GoalRowGoButtonClickedCallback(const Ref<EventGoalRowModel>& model) {
    if (!model) return;
    const auto& goal = model->Data;
    const auto definition = goal ? goal->config : nullptr;
    // A goal without a configured action gives an empty string, which is still passed on to
    // FishingActions.
    const auto action =
        definition && definition->gameActionConfigItem ? definition->gameActionConfigItem->action : std::string();
    const auto setupData = FishingActions::GetSetupDataForGoAction(goal, action, _currentUserAdventure);
    FishingActions::ExecuteFishingAction(action, setupData);
}

void UIWidgetEventPage::HandleOnInfoButtonClicked() {
    if (!_currentUserAdventure || !_currentUserAdventure->config) return;
    GenericPopup::show(translate("adventures.info"), _currentUserAdventure->config->localizedInfo()).done();
}

void UIWidgetEventPage::HandleOnRewardTrackLeaderboardButtonClicked(const Ref<UserAdventure>& adventure) {
    // The leaderboard screen throws during set-up when it has no adventure, so it is not opened
    // without one.
    if (!adventure) return;
    const auto setupData = makeRef<AdventureLeaderboardSetupData>();
    setupData->adventure = adventure;
    SceneUtils::LoadSceneAsyncAndShow<UIAdventureLeaderboardController>("ui_modalMenu_events_leaderboard", setupData)
        .done();
}

} // namespace tidelark
