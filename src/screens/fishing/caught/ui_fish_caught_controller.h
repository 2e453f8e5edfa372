// The screen that shows a catch: the fish, what it earned, whether it beats the player's best, and what it adds to the
// star road. The fish of a multi-hook cast are paged through with two arrows.
#pragma once

#include "core/startup/needs.h"
#include "engine/object/containers.h"
#include "gameplay/states/fish_caught_state.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class FTUEManager;
class FishingGameManager;
class FishServiceApi;
class FishDataManager;
class CollectionsManager;
class BelSlider;
class CollectionsMilestoneController;
class CurrencyUpdateManager;
class GameState;
class ICaughtState;
class Image;
class Label;
class LureSchoolServiceApi;
class TournamentServiceApi;
class TweenGlyphNumericalValue;
class UIStarLevelController;
struct CastResult;
struct Fish;
struct LocationStarRewardItem;

class UIFishCaughtController : public UISimpleSceneController, public CaughtView {
public:
    struct CatchResultsEvents {
        Event<> onShowNotNiceCatch, onNoNewFish, onNewFish;
        Event<> onNoNewBest, onNewBestFishWeight, onNewBestFishStars, onNewBestFishBoth;
        Event<> onTournamentFish, onTournamentFishDelayed, onNoTournamentFish;
    };
    struct CollectionEvents {
        Event<> onNoCollectionUpdate, onCollectionUpdate, onCollectionUpdateRewardReady;
        Event<> onStarRoadProgress, onBeginningRoad, onMiddleRoad, onEndRoad;
    };
    struct ContentEvents {
        /// Counted from common as 0.
        Event<int> onRarity;
        Event<bool> onShowBackToTournament;
    };
    struct FTUEEvents {
        Event<> onH2HCatchResult;
    };

    void SetState(const Handle<GameState>& gameState) override;

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    /// Only raises one of the show events: the screen takes no focus and no place in the history.
    Task<> ShowAsync() override;
    Task<> DismissAsync() override;
    /// For the end of a duel, where nobody need tap. Does nothing once the state that asked has been left.
    Task<> dismissAfterStatsShown() override;

    /// The template calls it when its numbers have been counted.
    void onStatsShown();
    void animateStars();
    void checkForFTUEPrompt() const;
    void onLeftArrowPressed();
    void onRightArrowPressed();
    void OnTap();
    Task<> onGoToTournaments();

private:
    DESCRIBED;
    using Rewards = std::vector<Ref<LocationStarRewardItem>>;

    bool isScriptedDuelCatch() const;
    void updateTournamentState() const;
    void page(int index);
    Task<> onContinue();

    // In catch_result_display.cpp
    void showResult(const Ref<CastResult>& castResult);
    void showFish(const CastResult& castResult) const;
    void showScore(const Ref<CastResult>& castResult) const;
    void showDailyCatch() const;
    void showRecords(const CastResult& castResult);
    void setBanners(std::string_view locKey) const;
    void setNewStars(int previousMax, int rating) const;
    void populateCollectionNotif() const;
    void showDuelStarRoad(const Rewards& rewards, int nextIndex) const;
    void populateMilestones(const Rewards& rewards, int startIndex) const;

    CatchResultsEvents catchResultsEvents;
    CollectionEvents collectionEvents;
    ContentEvents contentEvents;
    FTUEEvents ftueEvents;
    Event<> onShowLeftArrowButton, onHideLeftArrowButton, onShowRightArrowButton, onHideRightArrowButton;

    Handle<Label> fishName, fishRarity, fishSize, weight, weightAbbreviation;
    Handle<Image> fishImage;
    Handle<TweenGlyphNumericalValue> points, coins;
    Handle<Label> pointsFromCombo;
    Handle<Label> coinsRemaining, coinsRemainingInfo, coinsRemainingInfoLimit;
    std::vector<Handle<BelSlider>> coinsRemainingSlider;
    Handle<UIStarLevelController> starsContainer;
    /// One for each star level.
    std::vector<Handle<Node>> newStars;
    Handle<Label> niceCatchBannerField, redNewBannerField, h2hFtueTextHeader;
    std::vector<Handle<CollectionsMilestoneController>> milestones;
    Handle<CurrencyUpdateManager> starsUpdateManager;
    Handle<BelSlider> collectionBar;
    Handle<Label> collectionName, currentStars, totalStars, nextRewardMilestone;

    Handle<GameState> _gameState;
    Handle<ICaughtState> _caughtState;
    Ref<Fish> currentFish;
    int catchResultIndex = 0;
    /// The counters jump instead of counting.
    bool snapStats = false;
    bool niceCatch = false;
    bool isTournamentFish = false;
    int numNewStars = 0;
    bool isStatsShown = false;
    OrderedSet<std::string> starsShownForFish;
    Needs<CollectionsManager> collectionsManager;
    Needs<FishDataManager> fishDataManager;
    Needs<FishServiceApi> fishService;
    Needs<FishingGameManager> fishingGameManager;
    Needs<FTUEManager> ftueManager;
    Needs<LureSchoolServiceApi> lureSchoolService;
    Needs<TournamentServiceApi> tournamentService;
};

class UIDuelFishCaughtController : public UIFishCaughtController {};

} // namespace tidelark
