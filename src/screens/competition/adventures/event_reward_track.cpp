/*
 * Fills the tiles of the reward track and the score and reward container from a player's
 * adventure. Track and container each check their handles on creation, and until that check passes
 * their SetData calls are ignored. The track compares the player's points with each tier's
 * threshold to choose a tile's bar and state. The container stores the adventure, picks a tier and
 * passes it through SetRewards to showState, so the adventure has to be stored first. SetRewards
 * can also be called directly to show another tier of the stored adventure.
 */
#include "screens/competition/adventures/event_reward_track.h"

#include "core/numbers/number_extensions.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/common/widgets/reward_item_controller.h"
#include "screens/competition/adventures/scene_node_utils.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/controls/bel_toggle.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {

DESCRIBE(EventRewardTrackRewardUIWidget::States) {
    FIELDS(Off, Locked, Active, CollectMe, Collected, Completed);
}
DESCRIBE(EventRewardTrackRewardUIWidget, Component) {
    FIELDS(_toggle, _progressBar, _giftImage, _points, _states);
    METHODS(ToggleOn, SetAsLocked, SetAsActive, SetAsCollectMe, SetAsCollected, SetAsCompleted);
}
DESCRIBE(EventRewardTrackContainerUIWidget, Component) {
    FIELD(_rewards);
    METHOD(Validate);
}
DESCRIBE(EventRewardContainerRewardUIWidget, Component) {
    FIELD(_rewardItemController);
}
DESCRIBE(EventRewardContainerUIWidget::States) {
    FIELDS(InProgressWithLeaderboard, ClaimableWithLeaderboard, CompletedWithLeaderboard, InProgressWithoutLeaderboard,
           ClaimableWithoutLeaderboard, CompletedWithoutLeaderboard);
}
DESCRIBE(EventRewardContainerUIWidget::RankStates) {
    FIELDS(onFirstPlace, onSecondPlace, onThirdPlace, onDefault);
}
DESCRIBE(EventRewardContainerUIWidget, Component) {
    FIELDS(_currentScoreTextField, _requiredScoreTextField, _userRankField, _rewards, _states, _rankStates);
    METHODS(HandleOnLeaderboardButtonClicked, HandleOnClaimButtonClicked, Validate);
    NEEDS(rewardService, fishService);
}

namespace {

// The test for emptiness is needed because all_of is true for an empty list, and a widget without
// tiles should fail validation.
template <class T>
bool allPresent(const std::vector<Handle<T>>& tiles) {
    return !tiles.empty() && std::ranges::all_of(tiles, [](const Handle<T>& tile) { return bool(tile); });
}

/// The tier whose rewards show first: the next one to claim, or the last once all are claimed.
int shownTier(const UserAdventure& adventure) {
    // The size becomes an int before the subtraction, so no tiers gives -1 and not a huge unsigned
    // number. With three tiers a next index of 1 stays 1, while 3 becomes min(3, 2) = 2. A caller
    // must rule out an empty list before using the result as an index.
    const int tiers = int(adventure.config->rewards.size());
    return std::min(adventure.nextUnclaimedRewardTierIndex(), tiers - 1);
}

} // namespace

// One tile of the track

void EventRewardTrackRewardUIWidget::SetImage(const std::string& id) {
    // The load is started and not waited for, so the tile's points, bar and state are set without
    // waiting for the picture.
    if (_giftImage) _giftImage->setResourceImageDefaultOnFail("Images/TackleBoxes/" + id).done();
}

void EventRewardTrackRewardUIWidget::SetPoints(int points) {
    if (_points) _points->setText(formatNumber(points, "N0"));
}

void EventRewardTrackRewardUIWidget::SetProgress(float min, float max, float value) {
    if (!_progressBar) return;
    _progressBar->setMinValue(min);
    _progressBar->setMaxValue(max);
    // std::clamp is undefined when the lower bound exceeds the upper one, so the bounds are put in
    // order first. With 100 and 300 a value of 450 becomes 300; with 500 and 300 a value of 400
    // stays 400.
    _progressBar->SetValue(std::clamp(value, std::min(min, max), std::max(min, max)));
}

void EventRewardTrackRewardUIWidget::ToggleOn() {
    if (_toggle) _toggle->setIsOn(true);
}

// The track

bool EventRewardTrackContainerUIWidget::Validate() {
    // The result is both stored, for SetData to test, and returned to the caller.
    return _passedValidation = allPresent(_rewards);
}

void EventRewardTrackContainerUIWidget::SetData(const Ref<UserAdventure>& adventure) {
    if (!_passedValidation || !adventure || !adventure->config) return;
    const auto& tiers = adventure->config->rewards;
    // An adventure may have more tiers than the track has tiles: the track shows as many as fit.
    const int shown = int(std::min(tiers.size(), _rewards.size()));
    // All tiles go off before the first few come on, so tiles left from an adventure with more
    // tiers don't stay visible.
    SceneNodeUtils::DisableAllSceneNodesInList(_rewards);
    SceneNodeUtils::EnableCountOfSceneNodesInList(_rewards, shown);
    int previous = 0;
    for (int index = 0; index < shown; ++index) {
        const auto& tier = *tiers[size_t(index)];
        const auto& tile = _rewards[size_t(index)];
        tile->SetImage(tier.boxType);
        tile->SetPoints(tier.points);
        // Each bar covers only the stretch from the previous threshold to its own. With thresholds
        // 100, 300 and 600 and 220 points, the first bar is full at 100, the second stands at 220
        // between 100 and 300, and the third is held at its minimum of 300.
        tile->SetProgress(float(previous), float(tier.points), float(adventure->points));
        // Claimed is tested first, because a claimed tier whose threshold is reached would
        // otherwise fall through to the last branch and be offered again.
        if (contains(adventure->claimedRewardIndexes, index)) tile->SetAsCollected();
        else if (adventure->points < tier.points) {
            tile->ToggleOn();
            tile->SetAsActive();
        } else tile->SetAsCollectMe();
        previous = tier.points;
    }
    // Comes after the loop, which also switches on the toggles of tiers not reached yet, so that
    // this tile is the last one switched on. With five tiers, three tiles and a next index of 4,
    // min(4, 2) picks the last tile.
    if (shown > 0) SetActiveToggle(std::min(adventure->nextUnclaimedRewardTierIndex(), shown - 1));
}

void EventRewardTrackContainerUIWidget::SetActiveToggle(int index) {
    // An index outside the list or an empty handle is ignored.
    if (index >= 0 && index < std::ssize(_rewards) && _rewards[size_t(index)]) _rewards[size_t(index)]->ToggleOn();
}

// The container

void EventRewardContainerRewardUIWidget::SetData(const Ref<UIRewardDescription>& description) {
    if (_rewardItemController) _rewardItemController->setData(description);
}

bool EventRewardContainerUIWidget::Validate() {
    // The rank label is not required here; setCurrentLeaderboardRank checks it for itself.
    return _passedValidation = _currentScoreTextField && _requiredScoreTextField && allPresent(_rewards);
}

void EventRewardContainerUIWidget::SetData(const Ref<UserAdventure>& adventure, AdventureAction leaderboardCallback,
                                           AdventureAction claimCallback) {
    // Both callbacks are required: if either is missing, nothing is stored and the earlier
    // adventure stays in place.
    if (!leaderboardCallback || !claimCallback || !_passedValidation || !adventure || !adventure->config) return;
    _data = adventure;
    _leaderboardButtonCallback = std::move(leaderboardCallback);
    _claimButtonCallback = std::move(claimCallback);
    _currentScoreTextField->setText(formatText("{0:N0}", adventure->points));
    _requiredScoreTextField->setText(formatText("{0:N0}", adventure->getMaxPointValue()));
    const auto& tiers = adventure->config->rewards;
    // The scores are shown even without tiers, but shownTier would return -1 here and the lookup
    // below would read outside the list.
    if (tiers.empty()) return;
    const int tier = shownTier(*adventure);
    SetRewards(tier, tiers[size_t(tier)]->reward);
}

// The tiles are hidden first, so an empty id or one without descriptions leaves none showing and
// fires no state event. Descriptions beyond the number of tiles are left out.
void EventRewardContainerUIWidget::SetRewards(int tierIndex, const std::string& rewardId) {
    SceneNodeUtils::DisableAllSceneNodesInList(_rewards);
    if (rewardId.empty()) return;
    const auto descriptions =
        UIRewardUtils::getFlattenedRewardDescriptionsFromRewardId({rewardService.get(), fishService.get()}, rewardId);
    if (descriptions.empty()) return;
    const int shown = int(std::min(descriptions.size(), _rewards.size()));
    SceneNodeUtils::EnableCountOfSceneNodesInList(_rewards, shown);
    for (int index = 0; index < shown; ++index)
        if (_rewards[size_t(index)]) _rewards[size_t(index)]->SetData(descriptions[size_t(index)]);
    // Before the first SetData there is no adventure to judge the tier by, so the tiles are filled
    // without a state.
    if (_data) showState(tierIndex);
}

void EventRewardContainerUIWidget::showState(int tierIndex) {
    const auto& tiers = _data->config->rewards;
    // SetRewards is public and passes its index on unchecked, so the range is tested here.
    if (tierIndex < 0 || tierIndex >= std::ssize(tiers)) return;
    const bool leaderboard = _data->config->hasLeaderboard;
    const bool claimed = contains(_data->claimedRewardIndexes, tierIndex);
    // The order matters: a tier waiting to be claimed comes before the overall state. With a
    // threshold of 300 and 350 points, an unclaimed tier is claimable. Once claimed, it counts as
    // completed only if all the other tiers are claimed too, and as in progress until then.
    if (!claimed && _data->points >= tiers[size_t(tierIndex)]->points)
        (leaderboard ? _states.ClaimableWithLeaderboard : _states.ClaimableWithoutLeaderboard)();
    else if (_data->allTierRewardsClaimed())
        (leaderboard ? _states.CompletedWithLeaderboard : _states.CompletedWithoutLeaderboard)();
    else (leaderboard ? _states.InProgressWithLeaderboard : _states.InProgressWithoutLeaderboard)();
}

// Without a rank label neither the text nor a rank event is set. Ranks other than 1, 2 and 3,
// including 0, take the default event.
void EventRewardContainerUIWidget::setCurrentLeaderboardRank(int rankIndex) {
    if (!_userRankField) return;
    _userRankField->setText(NumberExtensions::toOrdinal(rankIndex, "N0"));
    switch (rankIndex) {
    case 1: _rankStates.onFirstPlace(); break;
    case 2: _rankStates.onSecondPlace(); break;
    case 3: _rankStates.onThirdPlace(); break;
    default: _rankStates.onDefault();
    }
}

void EventRewardContainerUIWidget::HandleOnLeaderboardButtonClicked() {
    // Hands over the adventure stored by the latest successful SetData.
    if (_leaderboardButtonCallback) _leaderboardButtonCallback(_data);
}

void EventRewardContainerUIWidget::HandleOnClaimButtonClicked() {
    if (_claimButtonCallback) _claimButtonCallback(_data);
}

} // namespace tidelark
