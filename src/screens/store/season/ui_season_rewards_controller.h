// The rewards tab of the season pass screen: the season's header and countdown, the rank, the track of stages, the bar
// of points towards the next stage, and the ways to buy the pass or the current stage.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "screens/store/season/season_header.h"
#include "screens/store/season/ui_seasons_controller.h"
#include "services/progression/seasons/reward_season_service_api.h"

#include <deque>

namespace tidelark {

class BelGeneralScrollAdapter;
class BelSlider;
class FatalMessageManager;
class Label;
class RewardServiceApi;
class SeasonProgressBarController;
class SeasonRewardsScrollViewController;
class TweenGlyphNumericalValue;
class UserServiceApi;
class WebImage;

using SeasonEntry = RewardSeasonUserData::Entry;

// Season data reaches this class through onSeasonData and is kept in rewardSeasonUserData, which
// other controllers read through seasonData(). A language change reruns only updateTimer, because
// the countdown is the text that localizeText renews here.
class UISeasonRewardsController : public Component, public ILocalization {
public:
    // UISeasonsController hands the pressed tab to both tab controllers, so this is also called
    // with MISSIONS. The argument says which tab is now open, not that this one is.
    void setActiveTab(UISeasonsController::SeasonsScreenTabs tab);
    bool doesUserHaveUnclaimedSeasonRewards() const;
    Ref<SeasonEntry> getPreviousEntry() const;
    bool getIsPreviousRewardSeasonSelected() const { return isPreviousRewardSeasonSelected; }
    void setPreviousRewardSeasonSelected(bool selected);
    // Returns a reference to the member itself, which is null as long as no data has been stored.
    // Copy the Ref to keep the data across a later update.
    const Ref<RewardSeasonUserData>& seasonData() const { return rewardSeasonUserData; }

    void onPurchaseRank();
    void onPurchasePass();
    void setTimerActivity(bool on);
    void setPurchasePassButtonActivity(bool on);
    /// The countdown waits for no tick to change its words.
    void localizeText() override { updateTimer(); }

    void onCreate() override;

private:
    DESCRIBED;

    // Takes the event by reference for the length of the call, so whatever must outlast it has to
    // be copied into a member.
    void onSeasonData(const UserRewardSeasonDataUpdatedEvent& event);
    void ToggleBuyVantorPassButton();
    // These image steps are coroutines, so the screen may have closed by the time they resume.
    // Check that the component is still alive before touching its handles after a wait.
    Task<> loadHeaderImages();
    Task<> refreshAfterImages();
    void updateUI();
    void updateTimer();
    Task<> offerPreviousSeason();

    Event<> onNoSeasonAvailable, onPreviousSeason, onSeasonPassPurchased, onActiveSeason, onTimerEnabled,
        onTimerDisabled, onPurchasePassEnabled, onPurchasePassDisabled, onRankupEnabled, onRankupDisabled,
        onSeasonMaxedOut;
    Handle<Label> timerTitle, timerField;
    Handle<SeasonRewardsScrollViewController> seasonRewardsScrollViewController;
    Handle<SeasonProgressBarController> seasonBar;
    Handle<Label> rankField;
    Handle<Node> butVantorPassContainerObject;
    Handle<WebImage> headerBackgroundImage, backgroundHeaderLogoImage;
    // The tab this controller stands for, to be compared with the tab given to setActiveTab.
    UISeasonsController::SeasonsScreenTabs tabIdentity = UISeasonsController::SeasonsScreenTabs::REWARDS;
    bool isTabActive = false;
    Ref<RewardSeasonUserData> rewardSeasonUserData;
    // Has three states: empty means that no earlier answer is known, which is different from a
    // known false. Without the empty state, a player who already owns the pass would look like one
    // who has just bought it.
    std::optional<bool> didPreviouslyHaveSeasonPass;
    bool isPreviousRewardSeasonSelected = false;
    bool hasShownPreviousSeasonRewardNotification = false;
    SeasonHeaderShown shownHeader;
    Needs<FatalMessageManager> fatalMessageManager;
    Needs<RewardSeasonServiceApi> rewardSeasonService;
    Needs<UserServiceApi> userService;

    static constexpr const char* ON_PURCHASE_RANK_LOCK = "ON_PURCHASE_RANK_LOCK";
};

class SeasonRewardsScrollViewController : public Component, public ILocalization {
public:
    void updateSeasonRewards(Ref<SeasonEntry> entry);
    // Also runs on a language change through localizeText, so it has to stay repeatable with
    // unchanged data.
    void determineRewardSeasonAndUpdate();
    void scrollToSelectedItem();
    void initScroll();
    void localizeText() override {
        // A language change can arrive before the season data. There is then no track to word
        // anew, and the null check skips the work.
        if (rewardSeasonUserData) determineRewardSeasonAndUpdate();
    }

    void onCreate() override;

private:
    DESCRIBED;

    void build();

    Handle<BelGeneralScrollAdapter> rewards;
    bool hasScrolledInitially = false;
    Ref<SeasonEntry> currentActiveEntry;
    Ref<RewardSeasonUserData> rewardSeasonUserData;
    Needs<RewardServiceApi> rewardService;
    bool buildPending = false;
};

class SeasonProgressBarController : public Component {
public:
    // One movement of the bar, held by value so that it can wait in the queue while the members
    // below move on. Its Ref keeps the season entry alive for that time.
    struct ProgressFillData {
        Ref<SeasonEntry> ActiveEntry;
        int CurrentStageIndex = 0;
        int PreviousStageIndex = 0;
        int EndingProgressAmount = 0;
        int MaxProgressAmount = 0;
        int StartingProgressAmount = 0;
    };

    void updateSeasonProgress(const Ref<RewardSeasonUserData>& data);
    // Public, unlike the two methods that set the amount, so that the end of a tween can be
    // reported from outside the class.
    void onSeasonProgressTweenComplete();

private:
    DESCRIBED;

    void setProgressAmount(const Ref<SeasonEntry>& entry, int currentStage, int previousStage, int endingAmount);
    void updateProgressAmount();

    Handle<BelSlider> progressBar;
    Handle<TweenGlyphNumericalValue> currentProgress;
    Handle<Label> maxProgress;
    Event<> onRankUp;
    std::optional<ProgressFillData> progressFillData;
    // Holds several fills in order of arrival. A deque lets the oldest be taken from the front
    // while new ones join at the back.
    std::deque<ProgressFillData> progressFillDataQueue;
    bool isSafeToUpdateProgressAmount = true;
    // Starts as true, so the first fill has no earlier tween to wait for.
    std::optional<int> previousRewardSeasonPoints;
    // Unlike the optional members around it, this has no unknown state: 0 is both the first index
    // and the starting value.
    int previousStageIndex = 0;
    int previousStagePointsRequired = 0;
    std::optional<int> currentStageValue;
    std::string previousSeasonId;
};

} // namespace tidelark
