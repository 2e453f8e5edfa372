/*
 * Draws an adventure's category tabs and goal rows from models, and passes presses back through
 * callbacks. The strip builds one model per category; a press on a tab goes through its callback
 * to the strip, which updates the tabs and then tells its owner. Between bindings a tab follows
 * the periodic ping. A goal row writes its texts, bar and rewards, then raises one state for the
 * goal's progress. A view may be bound more than once, so listeners are dropped before they are
 * added and reward tiles hidden before they are shown.
 */
#include "screens/competition/adventures/event_goals.h"

#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/localization/translate.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/common/widgets/reward_item_controller.h"
#include "screens/competition/adventures/scene_node_utils.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/progression/goals/fishing_actions.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_framework/sprites/ui_sprite_manager.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {

DESCRIBE(EventGoalCategoriesUIWidget, Component) {
    FIELDS(_categoryScrollView, _goalEndsTimerObject, _eventGoalCategoryTemplate);
}
DESCRIBE(EventGoalCategory, Component) {
    FIELDS(_textField, _timerField, _levelField, _onInteractableState, _onLockedState, _onCompletedState,
           _onCollectState, _isToggled, _onTimerLock, _onLevelLock);
    METHODS(onPress, onDisplayLockedReason);
}
DESCRIBE(EventGoalRewardUIWidget, Component) {
    FIELD(_rewardItemController);
}
DESCRIBE(EventGoalRowUIWidget::States) {
    FIELDS(InProgress, InProgressNoGo, ReadyToCollect, Collected, LimitedCollected);
}
DESCRIBE(EventGoalRowUIWidget::GameActionStates) {
    FIELDS(Best, Unlimited, Limited);
}
DESCRIBE(EventGoalRowUIWidget::Content) {
    FIELDS(Points, PointsAdded, HasRewards);
}
DESCRIBE(EventGoalRowUIWidget, Component) {
    FIELDS(_icon, _descriptionTextField, _progressBar, _progressBarAmountTextField, totalPointsField,
           timesCompletedField, pointsPerCompletionField, _rewards, _states, _gameActionStates, _content);
    METHODS(HandleOnGoButtonClicked, HandleOnClaimButtonClicked);
    NEEDS(uiSpriteManager, rewardService, fishService);
}
DESCRIBE(EventGoalFishFrenzyRowUIWidget, Component) {
    FIELDS(_fishIcon, _fishNameTextField, _endsInTextField);
}
DESCRIBE(EventSpecialGoalRowUIWidget::States) {
    FIELDS(InProgress, ReadyToCollect, Collected);
}
DESCRIBE(EventSpecialGoalRowUIWidget, Component) {
    FIELDS(_icon, _goalTitleTextField, _goalDescriptionTextField, _progressBar, _progressBarAmountTextField,
           _pointsTextField, _rewards, _states);
    METHODS(HandleOnGoButtonClicked, HandleOnClaimButtonClicked);
}

namespace {

std::vector<Ref<AdventureCategory>> categoriesInOrder(const UserAdventure& adventure) {
    std::vector<Ref<AdventureCategory>> categories;
    if (!adventure.config) return categories;
    for (const auto& [id, category] : adventure.config->categories) categories.push_back(category);
    // Being stable, the sort leaves categories of equal order as the config lists them: a, b, c
    // with orders 2, 1, 1 become b, c, a.
    std::ranges::stable_sort(categories, {}, [](const Ref<AdventureCategory>& category) { return category->order; });
    return categories;
}

} // namespace

// The strip of categories

SimpleBaseModel::ViewHolderFactory EventGoalCategoryScrollModel::GetNewModelViewHolder() const {
    return makeViewHolder<EventGoalCategoryViewHolder>;
}

void EventGoalCategoryViewHolder::CollectViews() {
    SimpleBaseVH::CollectViews();
    // Searches inactive nodes too, so a tab that starts hidden is still found.
    eventGoalCategory = root->getComponentInChildren<EventGoalCategory>(Include::Inactive);
}

void EventGoalCategoryViewHolder::UpdateViews(const Ref<SimpleBaseModel>& model) {
    SimpleBaseVH::UpdateViews(model);
    if (const auto tab = as<EventGoalCategoryScrollModel>(model); tab && eventGoalCategory)
        eventGoalCategory->setData(tab);
}

void EventGoalCategoriesUIWidget::SetData(const Ref<UserAdventure>& adventure, const std::string& defaultCategory,
                                          Action<Ref<AdventureCategory>> onToggle) {
    onToggleAction = std::move(onToggle);
    // Without an adventure or a callback the tabs already built stay as they are.
    if (!adventure || !onToggleAction) return;
    buildTabs(adventure, defaultCategory).done();

    if (!_goalEndsTimerObject) return;
    // Hidden first, so that each early return below leaves it hidden.
    _goalEndsTimerObject->setActive(false);
    if (!adventure->config || adventure->config->categories.size() < 2) return;
    // The timer object is shown only if two categories end at different times. Those without an
    // end are skipped: ends of none, noon and noon keep it hidden, while none, noon and six show
    // it.
    std::optional<Instant> reference;
    for (const auto& [id, category] : adventure->config->categories) {
        const auto end = adventure->categoryExpirationTime(id);
        if (!end) continue;
        if (!reference) reference = end;
        else if (*end != *reference) {
            _goalEndsTimerObject->setActive(true);
            return;
        }
    }
}

Task<> EventGoalCategoriesUIWidget::buildTabs(Ref<UserAdventure> adventure, std::string defaultCategory) {
    if (!_categoryScrollView) co_return;
    // Initialised on demand, since items are handed over right below.
    if (!_categoryScrollView->IsInitialized()) _categoryScrollView->Init();
    categoryModels.clear();
    int position = 0;
    const auto categories = categoriesInOrder(*adventure);
    for (int index = 0; index < std::ssize(categories); ++index) {
        auto tab = makeRef<EventGoalCategoryScrollModel>(_eventGoalCategoryTemplate);
        tab->userAdventure = adventure;
        tab->category = categories[size_t(index)];
        tab->onPress = {this, &EventGoalCategoriesUIWidget::onCategoryToggled};
        // With no default the first tab is chosen. A default that matches no category leaves every
        // tab off and the strip at its start. The flag is set directly, without calling
        // onToggleAction, so the owner has to show the first category's goals itself.
        if (defaultCategory.empty()) tab->toggled = index == 0;
        else if (tab->category->category == defaultCategory) {
            tab->toggled = true;
            position = index;
        }
        categoryModels.push_back(tab);
    }
    _categoryScrollView->data.ResetItems(categoryModels);
    co_await nextFrame();
    // The widget may have been destroyed during the frame's wait.
    if (alive() && _categoryScrollView) _categoryScrollView->ScrollTo(position, false, true, true).done();
}

void EventGoalCategoriesUIWidget::onCategoryToggled(const Ref<AdventureCategory>& category) {
    // Every tab is told, not just the pressed one, so that the one chosen before is turned off.
    // The tabs are up to date by the time the owner hears of the change.
    for (const auto& tab : categoryModels) tab->setToggled(tab->category == category);
    if (onToggleAction) onToggleAction(category);
}

// One tab

void EventGoalCategory::onCreate() {
    // A tab with no title labels is never filled: setData stops at this flag.
    _passedValidation = !_textField.empty();
}

void EventGoalCategory::onDestroy() {
    // The strip's categoryModels also hold the model, so it can outlive this tab and must not go
    // on calling it.
    if (scrollModel) scrollModel->onToggled.disconnectAll();
}

void EventGoalCategory::setData(const Ref<EventGoalCategoryScrollModel>& model) {
    scrollModel = model;
    // Dropping the old subscription first keeps a tab that is bound again at one tick per ping.
    eventHub().unsubscribe(this);
    eventHub().subscribe<PeriodicPingEvent>(this, &EventGoalCategory::tick);
    if (!_passedValidation || !model) return;
    _category = model->category;
    _userAdventure = model->userAdventure;
    _onPress = model->onPress;
    // A model keeps a single listener, the tab that shows it now; without this a second binding
    // would connect the tab twice.
    model->onToggled.disconnectAll();
    model->onToggled.connect(this, &EventGoalCategory::showToggled);
    const auto title = _category ? translate(_category->name) : std::string();
    for (const auto& label : _textField)
        if (label) label->setText(title);
    // Raised by hand because connecting does not report the model's present state, which buildTabs
    // may have set long before.
    _isToggled(model->toggled);
    showState();
}

void EventGoalCategory::showState() {
    if (!_category || !_userAdventure) return;
    const auto& id = _category->category;
    // The first match wins, so the order is a ranking: a lock hides everything else, and a
    // finished category with a reward left shows as collectable, not as completed.
    if (_userAdventure->categoryLocked(id)) _onLockedState();
    else if (_userAdventure->categoryHasRewardsToClaim(id)) _onCollectState();
    else if (_userAdventure->categoryIsComplete(id)) _onCompletedState();
    else _onInteractableState();
}

void EventGoalCategory::tick() {
    if (!_userAdventure || !_category) {
        if (_timerField) _timerField->setText("");
        return;
    }
    const auto& id = _category->category;
    const bool locked = _userAdventure->categoryLocked(id);
    // The ping leaves an open level category as it was last drawn. Any other goes on to the
    // countdown.
    if (!locked && _category->categoryType() == AdventureCategory::CategoryType::Level) return;
    const auto untilStart = _userAdventure->categoryTimeUntilStart(id);
    // While the start lies ahead only the timer's words change. From then on each ping draws the
    // state afresh, so a timed category opens without being bound again.
    if (untilStart > Duration::zero()) {
        if (_timerField) _timerField->setText(TimeUtilFormatter::timeRemainingFormat(untilStart));
    } else showState();
}

// Explains a lock by its kind: a level category names the level it needs, such as "Level 12" for
// an unlockLevel of 12, and any other gives the time until its start. The text is written before
// the event is raised, so whatever the event reveals is already current.
void EventGoalCategory::onDisplayLockedReason() {
    if (!_category || !_userAdventure) return;
    if (_category->categoryType() == AdventureCategory::CategoryType::Level) {
        if (_levelField) _levelField->setText(translate("common.level") + " " + std::to_string(_category->unlockLevel));
        _onLevelLock();
    } else {
        if (_timerField)
            _timerField->setText(
                TimeUtilFormatter::timeRemainingFormat(_userAdventure->categoryTimeUntilStart(_category->category)));
        _onTimerLock();
    }
}

void EventGoalCategory::onPress() {
    // The chosen tab ignores further presses, so it cannot be turned off and the owner is not
    // called again for the same category.
    if (!scrollModel || scrollModel->toggled) return;
    // The tab does not toggle itself; onCategoryToggled does that through the models, which keeps
    // one tab chosen.
    if (_onPress) _onPress(_category);
}

// The goal rows

SimpleBaseModel::ViewHolderFactory EventGoalRowModel::GetNewModelViewHolder() const {
    return makeViewHolder<EventGoalRowViewHolder>;
}

void EventGoalRowViewHolder::CollectViews() {
    SimpleBaseVH::CollectViews();
    // The member has the same name as its type and hides it here, hence the namespace in front.
    EventGoalRowUIWidget = root->getComponentInChildren<tidelark::EventGoalRowUIWidget>(Include::Inactive);
}

void EventGoalRowViewHolder::UpdateViews(const Ref<SimpleBaseModel>& model) {
    SimpleBaseVH::UpdateViews(model);
    const auto row = as<EventGoalRowModel>(model);
    if (!row || !EventGoalRowUIWidget) return;
    EventGoalRowUIWidget->SetData(row);
    // The row goes behind its siblings at each binding, as they are then ordered by when they were
    // last bound.
    root->node()->setAsLastSibling();
}

void EventGoalRewardUIWidget::SetData(const Ref<UIRewardDescription>& description) {
    if (_rewardItemController) _rewardItemController->setData(description);
}

void EventGoalRowUIWidget::SetData(const Ref<EventGoalRowModel>& model) {
    // Kept even if the checks below end the call, so the buttons pass on the latest model.
    _model = model;
    const auto goal = model ? model->Data : nullptr;
    const auto definition = goal ? goal->config : nullptr;
    const auto action = definition ? definition->gameActionConfigItem : nullptr;
    if (!definition || !action) return;

    if (_descriptionTextField) _descriptionTextField->setText(definition->localizedDescription());
    if (_icon)
        if (const auto sprite = uiSpriteManager->getSpriteByMissionType(action->action)) _icon->setSprite(sprite);
    // A single action earns extendedPoints each time: 3 completions at 50 give "+150". For a best
    // result the progress is itself the score, so 320 gives "+320".
    if (totalPointsField) {
        if (action->actionType == GameActionType::SingleAction)
            totalPointsField->setText("+" + std::to_string(goal->progressAmount * definition->extendedPoints));
        else if (action->actionType == GameActionType::Best)
            totalPointsField->setText("+" + std::to_string(goal->progressAmount));
    }
    if (_progressBar) {
        _progressBar->setMinValue(0);
        _progressBar->setMaxValue(1);
        // A goal without a required amount has no end, so its bar stays empty.
        _progressBar->SetValue(
            action->amountRequired > 0 ? float(double(goal->progressAmount) / double(action->amountRequired)) : 0.0f);
    }
    if (_progressBarAmountTextField)
        _progressBarAmountTextField->setText(formatNumber(goal->progressAmount, "N0") + " / " +
                                             formatNumber(action->amountRequired, "N0"));
    // Both show the points the goal is worth, whatever its progress so far.
    _content.Points(formatNumber(definition->points, "N0"));
    _content.PointsAdded("+" + formatNumber(definition->points, "N0"));
    if (pointsPerCompletionField) pointsPerCompletionField->setText(std::to_string(definition->extendedPoints));
    if (timesCompletedField) timesCompletedField->setText(std::to_string(goal->progressAmount));
    showRewards(*definition);
    showState(*goal, *action);
}

void EventGoalRowUIWidget::showRewards(const AdventureConfig::Item& definition) {
    // A row bound before may have more tiles on than this goal needs.
    SceneNodeUtils::DisableAllSceneNodesInList(_rewards);
    // A goal may pay more rewards than the row has tiles: it shows as many as fit.
    const int shown = int(std::min(definition.rewards.size(), _rewards.size()));
    SceneNodeUtils::EnableCountOfSceneNodesInList(_rewards, shown);
    _content.HasRewards(!definition.rewards.empty());
    for (int index = 0; index < shown; ++index) {
        const auto& tile = _rewards[size_t(index)];
        if (!tile) continue;
        // One reward can unfold into several descriptions, and a tile shows only the first. With
        // none it gets an empty description, so that it does not keep an earlier goal's reward.
        const auto descriptions = UIRewardUtils::getFlattenedRewardDescriptionsFromRewardItem(
            {rewardService.get(), fishService.get()}, definition.rewards[size_t(index)]);
        tile->SetData(descriptions.empty() ? makeRef<UIRewardDescription>() : descriptions.front());
    }
}

// Raises a single event, the first that fits, and reads _model, so SetData must have stored it. A
// reward to claim outranks everything, including completion. An unfinished single action is
// unlimited when its amount is below 1, and limited otherwise, except for the one action named
// here, which offers no way to go.
void EventGoalRowUIWidget::showState(const UserAdventure::Item& goal, const GameActionConfig::Item& action) {
    const bool single = action.actionType == GameActionType::SingleAction;
    if (goal.hasRewardsToClaim()) _states.ReadyToCollect();
    else if (goal.isAccomplishedAndNoActionNeeded()) (single ? _states.LimitedCollected : _states.Collected)();
    else if (single && action.amountRequired < 1) _gameActionStates.Unlimited();
    else if (single && action.action == "DaysReturnedToTheGame") _states.InProgressNoGo();
    else if (single) _gameActionStates.Limited();
    else if (action.actionType == GameActionType::Best) _gameActionStates.Best();
    else {
        const auto setupData = FishingActions::GetSetupDataForGoAction(_model->Data, action.action, nullptr);
        // The action is only looked up, not run: its existence decides whether the row offers the
        // go button's state.
        const bool canGo = bool(FishingActions::GetFishingAction(action.action, setupData));
        (canGo ? _states.InProgress : _states.InProgressNoGo)();
    }
}

// The row does not act on a press itself: it hands its model to whoever filled it, and does
// nothing if no callback was given.
void EventGoalRowUIWidget::HandleOnGoButtonClicked() {
    if (_model && _model->GoCallback) _model->GoCallback(_model);
}

void EventGoalRowUIWidget::HandleOnClaimButtonClicked() {
    if (_model && _model->ClaimCallback) _model->ClaimCallback(_model);
}

// The special row

void EventSpecialGoalRowUIWidget::SetData(const Ref<EventGoalRowModel>&) {
    SceneNodeUtils::DisableAllSceneNodesInList(_rewards);
}

// Unlike a goal row's callbacks, those of the special row take no model.
void EventSpecialGoalRowUIWidget::HandleOnGoButtonClicked() {
    if (_goButtonCallback) _goButtonCallback();
}

void EventSpecialGoalRowUIWidget::HandleOnClaimButtonClicked() {
    if (_claimButtonCallback) _claimButtonCallback();
}

} // namespace tidelark
