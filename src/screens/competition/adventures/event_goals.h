// The goal side of an adventure page: the strip of goal categories, and the rows of the chosen category's goals.
#pragma once

#include "core/startup/needs.h"
#include "engine/async/callback.h"
#include "engine/scene/component.h"
#include "services/progression/adventures/adventure_user_data.h"
#include "ui_toolkit/lists/simple_base_vh.h"

namespace tidelark {

// Handles and Needs only name these types here, so forward declarations are enough; a source file
// that calls their members must include the full headers. AdventureConfig and UserAdventure are
// different: their nested types Category and Item are used below, and C++ can't forward declare a
// nested type without the enclosing class.
class FishServiceApi;
class RewardServiceApi;
class UISpriteManager;
class BelGeneralScrollAdapter;
class BelSlider;
class EventGoalCategory;
class Image;
class Label;
class RewardItemController;
struct UIRewardDescription;

using AdventureCategory = AdventureConfig::Category;

// Data for one tab. The selected state lives here and not only in the tab's view, so code that
// holds the model can change the selection through setToggled, and a view can read toggled when it
// is handed the model.
class EventGoalCategoryScrollModel : public SimpleBaseModel {
public:
    // Template belongs to the base class, so it is assigned in the body: an initialiser list can't
    // name a base class's member.
    explicit EventGoalCategoryScrollModel(Handle<RectTransform> tabTemplate) { Template = std::move(tabTemplate); }
    ViewHolderFactory GetNewModelViewHolder() const override;

    Ref<UserAdventure> userAdventure;
    Ref<AdventureCategory> category;
    Action<Ref<AdventureCategory>> onPress;
    bool toggled = false;
    Signal<bool> onToggled;

    // Stores the value before signalling, so a listener that reads toggled already sees the new
    // state. The signal goes out even when the value has not changed.
    void setToggled(bool value) {
        toggled = value;
        onToggled(value);
    }
};

class EventGoalCategoryViewHolder : public SimpleBaseVH {
public:
    Handle<EventGoalCategory> eventGoalCategory;

    void CollectViews() override;
    // Compares the exact type, so a class derived from the model would not be accepted.
    bool CanPresentModelType(std::type_index type) const override {
        return type == typeid(EventGoalCategoryScrollModel);
    }
    void UpdateViews(const Ref<SimpleBaseModel>& model) override;
};

class EventGoalCategoriesUIWidget : public Component {
public:
    void SetData(const Ref<UserAdventure>& adventure, const std::string& defaultCategory,
                 Action<Ref<AdventureCategory>> onToggle);

    // Refers to the widget's own vector: iterators into it do not survive a change to that vector,
    // so copy it if it must outlast one.
    const std::vector<Ref<EventGoalCategoryScrollModel>>& models() const { return categoryModels; }

private:
    DESCRIBED;

    // The parameters are taken by value because a coroutine copies them into its frame.
    // References, as SetData takes them, could dangle once the task has suspended and the caller
    // has returned.
    Task<> buildTabs(Ref<UserAdventure> adventure, std::string defaultCategory);
    void onCategoryToggled(const Ref<AdventureCategory>& category);

    Handle<BelGeneralScrollAdapter> _categoryScrollView;
    Handle<Node> _goalEndsTimerObject;
    Handle<RectTransform> _eventGoalCategoryTemplate;
    std::vector<Ref<EventGoalCategoryScrollModel>> categoryModels;
    Action<Ref<AdventureCategory>> onToggleAction;
};

/// One tab of the strip.
class EventGoalCategory : public Component {
public:
    void setData(const Ref<EventGoalCategoryScrollModel>& model);
    void onPress();
    void onDisplayLockedReason();

    void onCreate() override;
    void onDestroy() override;

private:
    DESCRIBED;

    void tick();
    void showState();
    // Passes the flag on to the event only; it does not write to the model's toggled, so it can't
    // start another round of onToggled.
    void showToggled(bool toggled) { _isToggled(toggled); }

    std::vector<Handle<Label>> _textField;
    Handle<Label> _timerField, _levelField;
    Event<> _onInteractableState, _onLockedState, _onCompletedState, _onCollectState;
    Event<bool> _isToggled;
    Event<> _onTimerLock, _onLevelLock;
    Action<Ref<AdventureCategory>> _onPress;
    Ref<AdventureCategory> _category;
    Ref<UserAdventure> _userAdventure;
    bool _passedValidation = false;
    Ref<EventGoalCategoryScrollModel> scrollModel;
};

// Data for one goal row. Both callbacks receive the row model itself and not just the goal, so the
// receiver can reach Data and the rest of the model from it.
class EventGoalRowModel : public SimpleBaseModel {
public:
    explicit EventGoalRowModel(Handle<RectTransform> rowTemplate) { Template = std::move(rowTemplate); }
    ViewHolderFactory GetNewModelViewHolder() const override;

    Ref<UserAdventure::Item> Data;
    Action<Ref<EventGoalRowModel>> GoCallback, ClaimCallback;
};

class EventGoalRewardUIWidget : public Component {
public:
    void SetData(const Ref<UIRewardDescription>& description);

private:
    DESCRIBED;

    Handle<RewardItemController> _rewardItemController;
};

class EventGoalRowUIWidget : public Component {
public:
    struct States {
        Event<> InProgress, InProgressNoGo, ReadyToCollect, Collected, LimitedCollected;
    };
    struct GameActionStates {
        Event<> Best, Unlimited, Limited;
    };
    struct Content {
        // These events carry finished text, so number formatting has to happen before they are
        // fired.
        Event<std::string> Points, PointsAdded;
        Event<bool> HasRewards;
    };

    void SetData(const Ref<EventGoalRowModel>& model);
    void HandleOnGoButtonClicked();
    void HandleOnClaimButtonClicked();

    // Returns the row's own pointer by reference, so it follows a later change of model. Copy the
    // Ref to hold on to one particular goal.
    const Ref<EventGoalRowModel>& model() const { return _model; }

private:
    DESCRIBED;

    // Rewards depend on the goal's definition alone, so the configuration item is enough here,
    // whereas showState takes the player's own item, which carries the progress.
    void showRewards(const AdventureConfig::Item& definition);
    void showState(const UserAdventure::Item& goal, const GameActionConfig::Item& action);

    Handle<Image> _icon;
    Handle<Label> _descriptionTextField;
    Handle<BelSlider> _progressBar;
    Handle<Label> _progressBarAmountTextField;
    Handle<Label> totalPointsField, timesCompletedField, pointsPerCompletionField;
    std::vector<Handle<EventGoalRewardUIWidget>> _rewards;
    States _states;
    GameActionStates _gameActionStates;
    Content _content;
    Ref<EventGoalRowModel> _model;
    Needs<FishServiceApi> fishService;
    Needs<RewardServiceApi> rewardService;
    Needs<UISpriteManager> uiSpriteManager;
};

class EventGoalRowViewHolder : public SimpleBaseVH {
public:
    // The member has the same name as its type. The type must therefore be written with its
    // namespace, since using the bare name for both would change its meaning inside the class.
    Handle<tidelark::EventGoalRowUIWidget> EventGoalRowUIWidget;

    void CollectViews() override;
    bool CanPresentModelType(std::type_index type) const override { return type == typeid(EventGoalRowModel); }
    void UpdateViews(const Ref<SimpleBaseModel>& model) override;
};

// Two more kinds of goal row, which no page places yet.

class EventGoalFishFrenzyRowUIWidget : public Component {
public:
    void SetData(const Ref<EventGoalRowModel>&) {}

private:
    DESCRIBED;

    Handle<Image> _fishIcon;
    Handle<Label> _fishNameTextField, _endsInTextField;
};

class EventSpecialGoalRowUIWidget : public Component {
public:
    struct States {
        Event<> InProgress, ReadyToCollect, Collected;
    };

    void SetData(const Ref<EventGoalRowModel>& data);
    void HandleOnGoButtonClicked();
    void HandleOnClaimButtonClicked();

private:
    DESCRIBED;

    Handle<Image> _icon;
    Handle<Label> _goalTitleTextField, _goalDescriptionTextField;
    Handle<BelSlider> _progressBar;
    Handle<Label> _progressBarAmountTextField, _pointsTextField;
    std::vector<Handle<EventGoalRewardUIWidget>> _rewards;
    // These take no argument, unlike the callbacks of EventGoalRowModel, which are handed the row
    // model.
    Action<> _goButtonCallback, _claimButtonCallback;
    States _states;
};

} // namespace tidelark
