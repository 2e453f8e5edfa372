// Filling the catch screen with one result.
#include "core/localization/translate.h"
#include "core/startup/service_locator.h"
#include "engine/strings/format.h"
#include "engine/strings/strings.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "gameplay/collections/collections_manager.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/game_state.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/tournament_rules.h"
#include "screens/common/widgets/collections_milestone_controller.h"
#include "screens/common/widgets/star_road_rows.h"
#include "screens/common/widgets/ui_star_level_controller.h"
#include "screens/fishing/caught/ui_fish_caught_controller.h"
#include "services/player/fishing/fish_collection.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/lure_school/lure_school_service_api.h"
#include "services/player/rewards/reward_item.h"
#include "services/player/user_service_api.h"
#include "services/progression/tournaments/tournament_service_api.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/controls/numbers/tween_glyph_numerical_value.h"

namespace tidelark {
namespace {

/// A template need not have a place for every text.
void fill(const Handle<Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

void fill(const Handle<BelSlider>& bar, int value, int max) {
    if (!bar) return;
    bar->setMaxValue(float(max));
    bar->SetValue(float(value));
}

} // namespace

// Runs for the first fish and again for each one paged to. The order matters: showFish reads
// currentFish, and the star display at the end reads the numNewStars that showRecords works out.
// niceCatch and isTournamentFish are left behind for ShowAsync, which chooses its event by them.
void UIFishCaughtController::showResult(const Ref<CastResult>& castResult) {
    currentFish = fishService->getFish(castResult->fishId);
    showFish(*castResult);
    showScore(castResult);
    showDailyCatch();

    isTournamentFish = TournamentRules::isFishInActiveTournament(
        {ftueManager.get(), lureSchoolService.get(), fishService.get(), tournamentService.get()}, castResult->fishId);
    (isTournamentFish ? catchResultsEvents.onTournamentFish : catchResultsEvents.onNoTournamentFish)();

    showRecords(*castResult);
    if (numNewStars > 0) populateCollectionNotif();
    else collectionEvents.onNoCollectionUpdate();
    // Shows only the stars the player already had for this fish, leaving the new ones to the
    // markers and animateStars. A rating of 4 against a best of 2 shows 2 here; a rating of 3
    // against a best of 5 has no new stars and shows all 3.
    starsContainer->displayStars(castResult->starRating - numNewStars);
}

void UIFishCaughtController::showFish(const CastResult& castResult) const {
    fill(fishName, currentFish->localizedName());
    if (fishImage) fishImage->setSprite(fishDataManager->GetFishSpriteFromFish(*currentFish));

    // Number and unit have a label each, so the text is cut at its spaces and only the first and
    // last words are used: "2.5 kg" would give "2.5" and "kg".
    const auto words = split(GameUIUtils::getLocalizedWeightMeasurement(castResult.weight), ' ');
    fill(weight, words.front());
    fill(weightAbbreviation, words.back());

    fill(fishRarity, GameUIUtils::getLocalizedRarityName(currentFish->rarity));
    fill(fishSize, GameUIUtils::getFishSizeFromStars(castResult.starRating));
    // The enum is one ahead of the index that the event carries.
    contentEvents.onRarity(int(currentFish->rarity) - 1);
}

void UIFishCaughtController::showScore(const Ref<CastResult>& castResult) const {
    const auto fishing = fishService.get();
    // The bonus belongs to the state, so SetState must have run before a result is shown. Score
    // and combo points both use this one value.
    const float reelBonus = _caughtState->GetReelBonus();
    const int score = fishing->getAdjustedPoints(castResult, reelBonus);
    fill(pointsFromCombo, std::to_string(fishing->getBonusPoints(castResult, reelBonus)));

    // For the first fish only the targets are set, and the counters still stand at the 0 from
    // SetupAsync. After paging, the values are put at their targets too, so nothing is left to
    // count.
    points->TargetValue = score;
    coins->TargetValue = castResult->coinsEarned;
    if (snapStats) {
        points->setValue(float(score));
        coins->setValue(float(castResult->coinsEarned));
    }
    fill(h2hFtueTextHeader, translate("ftue.h2h-caught-header", {{"star", formatNumber(castResult->starRating, "N0")},
                                                                 {"points", formatNumber(score, "N0")}}));
}

void UIFishCaughtController::showDailyCatch() const {
    // A player without a record for the day is shown as having caught nothing.
    const auto today = loggedInUser()->fishUserData->dailyCatchLimit;
    const int caught = today ? today->totalCaught : 0;
    const int limit = cachedGameData()->maxFishCatchPerDay;
    for (const auto& slider : coinsRemainingSlider) fill(slider, caught, limit);
    // The same two numbers go out in three forms to suit different templates: 12 of 50 becomes
    // "12", "/50" and "12/50".
    fill(coinsRemainingInfo, formatNumber(caught, "N0"));
    fill(coinsRemainingInfoLimit, fmt::format("/{}", limit));
    fill(coinsRemaining, fmt::format("{}/{}", caught, limit));
}

void UIFishCaughtController::showRecords(const CastResult& castResult) {
    const CatchResultsEvents& events = catchResultsEvents;
    // There are no stats for a fish that was never caught, and then both stars and weight count as
    // better. Otherwise each must be strictly greater: 3 stars at weight 2.4 against a best of 3
    // stars at 2.0 is a record by weight alone, and an equal catch is none.
    const auto best = collectionsManager->getLatestCollectionSnapshot()->getFishStats(castResult.fishId);
    const int starsBefore = best ? best->maxStars : 0;
    const bool moreStars = !best || castResult.starRating > starsBefore;
    const bool heavier = !best || castResult.weight > best->maxWeight;
    niceCatch = moreStars || heavier;

    (best ? events.onNoNewFish : events.onNewFish)();
    // The banner texts are left as they were when nothing was beaten.
    if (niceCatch) setBanners(best ? "gameplay.nice-catch" : "gameplay.new-fish");
    if (moreStars) (heavier ? events.onNewBestFishBoth : events.onNewBestFishStars)();
    else (heavier ? events.onNewBestFishWeight : events.onNoNewBest)();

    setNewStars(starsBefore, castResult.starRating);
    // Held at 0 for a catch below the best, since showResult subtracts this number from the
    // rating.
    numNewStars = std::max(castResult.starRating - starsBefore, 0);
}

void UIFishCaughtController::setBanners(std::string_view locKey) const {
    fill(niceCatchBannerField, translate(locKey));
    fill(redNewBannerField, translate(locKey));
}

void UIFishCaughtController::setNewStars(int previousMax, int rating) const {
    int level = 0;
    for (const auto& marker : newStars) {
        ++level;
        // With a best of 2 and a rating of 4, markers 3 and 4 light up. The others are switched
        // off explicitly, which clears what the previous fish left on.
        marker->setActive(level > previousMax && level <= rating);
    }
}

void UIFishCaughtController::populateCollectionNotif() const {
    const auto user = loggedInUser();
    const auto collection = user->fishCollection;
    const auto location = user->inventory->selectedUserLocation->locationConfig;
    fill(collectionName, translate("collections.title", {{"name", location->localizedName()}}));

    const Rewards rewards = collectionsManager->getLocationRewards(location);
    const int stars = collection->totalMaxStarsForLocation(location->locationLevel);
    // The last reward stands for the whole road, which relies on the rewards being in rising order
    // of stars. With rewards at 10, 20 and 30 and 14 stars earned, the bar stands at 14 of 30.
    const int total = rewards.empty() ? 0 : rewards.back()->starPoints;
    fill(currentStars, std::to_string(stars));
    fill(totalStars, fmt::format("/{}", total));
    fill(collectionBar, stars, total);

    // Null once no reward is out of reach any more.
    const auto next = firstOrDefault(rewards, [&](const auto& reward) {
        return collection->isNotAvailableToClaimYet(location->locationLevel, reward->starPoints);
    });
    const auto canClaim = [&](const auto& reward) {
        return collection->hasLocationRewardToClaim(reward->level, reward->starPoints);
    };
    // A duel shows the star road instead of the notice, so it leaves before the other cases. At
    // the lake a reward waiting to be claimed goes before the next milestone.
    if (fishingGameManager->isInDuelMode()) return showDuelStarRoad(rewards, indexOf(rewards, next));
    if (std::ranges::any_of(rewards, canClaim)) return collectionEvents.onCollectionUpdateRewardReady();
    if (!next) return collectionEvents.onNoCollectionUpdate();
    fill(nextRewardMilestone, std::to_string(next->starPoints));
    collectionEvents.onCollectionUpdate();
}

void UIFishCaughtController::showDuelStarRoad(const Rewards& rewards, int nextIndex) const {
    // The next reward normally has one reward before it in the row, and the last one has two, so
    // that the row stays filled. With five rewards and three widgets, index 2 shows 1 to 3 and
    // index 4 shows 2 to 4.
    const bool atEnd = nextIndex == int(rewards.size()) - 1;
    populateMilestones(rewards, nextIndex - (atEnd ? 2 : 1));
    // Tested before the end, so a road with a single reward counts as its beginning.
    if (nextIndex == 0) collectionEvents.onBeginningRoad();
    else (atEnd ? collectionEvents.onEndRoad : collectionEvents.onMiddleRoad)();
    collectionEvents.onNoCollectionUpdate();
    collectionEvents.onStarRoadProgress();
}

void UIFishCaughtController::populateMilestones(const Rewards& rewards, int startIndex) const {
    // Clamped before the conversion: the caller passes -1 when the first reward is next, and as a
    // size_t that would be past every reward and hide the whole row.
    auto index = size_t(std::max(startIndex, 0));
    for (const auto& widget : milestones) {
        widget->node()->setActive(index < rewards.size());
        // The index no longer moves from here on, so the remaining widgets are hidden as well.
        if (index >= rewards.size()) continue;

        const auto model = makeRef<LocationRewardScrollModel>(true);
        model->rewards = rewards[index];
        model->starPoints = rewards[index]->starPoints;
        // Each stretch starts where the one before ended, and the first starts at 0. With rewards
        // at 10 and 25, the second widget runs from 10 to 25.
        model->previousStars = index > 0 ? rewards[index - 1]->starPoints : 0;
        model->location = fishingGameManager->currentLocation;
        widget->setData(model);
        ++index;
    }
}

} // namespace tidelark
