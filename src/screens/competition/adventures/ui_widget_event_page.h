// One page of the adventure screen: the adventure's picture, the reward track with the rewards of the chosen tier, the
// goal categories with the goals of the chosen one, and the claims, the go action, the information and the leaderboard.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "services/progression/adventures/adventure_service_api.h"

namespace tidelark {

class BelGeneralScrollAdapter;
class EventGoalCategoriesUIWidget;
class EventGoalRowModel;
class EventRewardContainerUIWidget;
class EventRewardTrackContainerUIWidget;
class Label;
class RectTransform;
class UserServiceApi;
class UserAdventureScrollModel;
class WebImage;

// The page shows one adventure at a time, taken from the model given to `setData`. The tier, goal
// and category choices are kept here as plain state next to that model, so they mean something
// only together with it.
class UIWidgetEventPage : public Component, public ILocalization {
public:
    struct EventPage {
        Event<> Loading;
    };
    struct GoalTimer {
        Event<> NoGoalTime, GoalTicking, GoalEnded;
    };
    struct States {
        EventPage EventView;
        GoalTimer GoalTime;
    };

    // The two names differ, so a tier claim and a goal claim can be told apart wherever a lock is
    // looked up by name.
    static constexpr const char* EVENT_TRACK_REWARD_CLAIM_LOCK = "EVENT_TRACK_REWARD_CLAIM_LOCK";
    static constexpr const char* EVENT_REWARD_CLAIM_LOCK = "EVENT_REWARD_CLAIM_LOCK";

    void setData(const Ref<UserAdventureScrollModel>& model);
    /// The tabs and goals are written when the page is filled.
    void localizeText() override;

    void HandleOnRewardTrackLeaderboardButtonClicked(const Ref<UserAdventure>& adventure);
    void HandleOnRewardTrackClaimButtonClicked(const Ref<UserAdventure>& adventure);
    void HandleOnCategoryClicked(const Ref<AdventureConfig::Category>& category);
    void GoalRowGoButtonClickedCallback(const Ref<EventGoalRowModel>& model);
    void GoalRowClaimButtonClickedCallback(const Ref<EventGoalRowModel>& model);
    void HandleOnRewardTrackGiftClicked(int index);
    void HandleOnInfoButtonClicked();

    // Returns a reference to the member itself, which shows another model after a later `setData`.
    // Copy the `Ref` to keep hold of this one.
    const Ref<UserAdventureScrollModel>& model() const { return data; }
    // May be -1, so check it before indexing the tiers.
    int selectedRewardTierIndex() const { return _currentSelectedRewardTierIndex; }

    void onEnable() override;
    void onDisable() override;

private:
    DESCRIBED;

    void onAdventureUpdated(const UserAdventureDataUpdatedEvent& event);
    Task<> refresh();
    void chooseCategory();
    std::vector<Ref<EventGoalRowModel>> goalRowsOf(const std::string& categoryId);
    void fillGoals();
    void updateCountdown();
    // These three are coroutines and take their `Ref` by value. The copy lives in the coroutine's
    // frame and keeps the object alive across each suspension, where a reference to the caller's
    // variable could dangle.
    Task<> showRank(Ref<UserAdventure> adventure);
    Task<> claimTier(Ref<UserAdventure> adventure, int tierIndex);
    Task<> claimGoal(Ref<EventGoalRowModel> model);

    Handle<WebImage> _eventIcon;
    Handle<Label> _adventureExpireCountdownTextField;
    Handle<EventRewardTrackContainerUIWidget> _eventRewardTrackContainerUIWidget;
    Handle<EventGoalCategoriesUIWidget> _eventGoalCategoriesUIWidget;
    Handle<EventRewardContainerUIWidget> _eventRewardContainerUIWidget;
    Handle<BelGeneralScrollAdapter> _goalsScrollList;
    Handle<RectTransform> _fishFrenzyRow, _specialGoalRow, _standardGoalRow;
    States _states;

    Needs<AdventureServiceApi> _adventureServiceApi;
    Needs<UserServiceApi> userService;
    Ref<UserAdventure> _currentUserAdventure;
    // Starts at -1, which no goal can have as its index.
    int _isClaimingGoalIndex = -1;
    // Stays -1 until a tier has been chosen.
    int _currentSelectedRewardTierIndex = -1;
    Ref<UserAdventureScrollModel> data;
};

} // namespace tidelark
