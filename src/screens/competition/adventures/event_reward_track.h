// The reward side of an adventure page: the track of tiers with their boxes, thresholds and bars, and the container
// with the player's score, the rewards of the chosen tier, the claim and the leaderboard with the player's rank.
#pragma once

#include "core/startup/needs.h"
#include "engine/async/callback.h"
#include "engine/scene/component.h"
#include "services/progression/adventures/adventure_user_data.h"

namespace tidelark {

class BelSlider;
class BelToggle;
class FishServiceApi;
class Label;
class RewardItemController;
class RewardServiceApi;
class WebImage;
struct UIRewardDescription;

// One tile of the track. It keeps no adventure data: the track works out image, points, progress
// and state and pushes them in.
class EventRewardTrackRewardUIWidget : public Component {
public:
    // Each method fires the event of its name. The current state is not stored, so it can't be
    // read back from a tile.
    struct States {
        Event<> Off, Locked, Active, CollectMe, Collected, Completed;
        void SetOff() { Off(); }
        void SetLocked() { Locked(); }
        void SetActive() { Active(); }
        void SetCollectMe() { CollectMe(); }
        void SetCollected() { Collected(); }
        void SetCompleted() { Completed(); }
    };

    void SetImage(const std::string& id);
    void SetPoints(int points);
    // The bounds may come in either order; the value is brought between them.
    void SetProgress(float min, float max, float value);
    void ToggleOn();
    void SetAsLocked() { _states.SetLocked(); }
    void SetAsActive() { _states.SetActive(); }
    void SetAsCollectMe() { _states.SetCollectMe(); }
    void SetAsCollected() { _states.SetCollected(); }
    void SetAsCompleted() { _states.SetCompleted(); }

private:
    DESCRIBED;

    Handle<BelToggle> _toggle;
    Handle<BelSlider> _progressBar;
    Handle<WebImage> _giftImage;
    Handle<Label> _points;
    States _states;
};

// Validate has to succeed before SetData has any effect. onCreate runs it, so data set earlier is
// dropped, not kept for later.
class EventRewardTrackContainerUIWidget : public Component {
public:
    void SetData(const Ref<UserAdventure>& adventure);
    void SetActiveToggle(int index);
    bool Validate();

    void onCreate() override { Validate(); }

private:
    DESCRIBED;

    std::vector<Handle<EventRewardTrackRewardUIWidget>> _rewards;
    // False from the start, so SetData does nothing until the tiles have been checked.
    bool _passedValidation = false;
};

class EventRewardContainerRewardUIWidget : public Component {
public:
    void SetData(const Ref<UIRewardDescription>& description);

private:
    DESCRIBED;

    Handle<RewardItemController> _rewardItemController;
};

class EventRewardContainerUIWidget : public Component {
public:
    using AdventureAction = Action<Ref<UserAdventure>>;

    // Three stages, each with and without a leaderboard. One call of showState fires at most one
    // of these.
    struct States {
        Event<> InProgressWithLeaderboard, ClaimableWithLeaderboard, CompletedWithLeaderboard,
            InProgressWithoutLeaderboard, ClaimableWithoutLeaderboard, CompletedWithoutLeaderboard;
    };
    struct RankStates {
        Event<> onFirstPlace, onSecondPlace, onThirdPlace, onDefault;
    };

    void SetData(const Ref<UserAdventure>& adventure, AdventureAction leaderboardCallback,
                 AdventureAction claimCallback);
    // The id decides which rewards are shown and the index which tier's state, so the two must
    // belong to the same tier of the stored adventure. Nothing checks that they match.
    void SetRewards(int tierIndex, const std::string& rewardId);
    /// Counted from 1.
    void setCurrentLeaderboardRank(int rankIndex);
    void HandleOnLeaderboardButtonClicked();
    void HandleOnClaimButtonClicked();
    // Can be run again after the handles change; the new result replaces the old one.
    bool Validate();

    void onCreate() override { Validate(); }

private:
    DESCRIBED;
    Needs<FishServiceApi> fishService;
    Needs<RewardServiceApi> rewardService;

    void showState(int tierIndex);

    Handle<Label> _currentScoreTextField, _requiredScoreTextField;
    Handle<Label> _userRankField;
    std::vector<Handle<EventRewardContainerRewardUIWidget>> _rewards;
    States _states;
    RankStates _rankStates;
    // Kept for two uses: showState reads points and claimed tiers from it, and the button handlers
    // pass it to the callbacks.
    Ref<UserAdventure> _data;
    AdventureAction _leaderboardButtonCallback, _claimButtonCallback;
    bool _passedValidation = false;
};

} // namespace tidelark
