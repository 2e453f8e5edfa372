// Follows a catch that grew the collection, in up to three steps: the star road with the new stars, a page for each
// species caught for the first time, and the location's progress. Its setup data is the fishing state that waits for
// it, if there is one.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "screens/equipment/collections/star_road.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class FishingGameManager;
class FTUEManager;
class FishServiceApi;
class FishDataManager;
class CollectionsManager;
class BelGeneralScrollAdapter;
class CollectionFishController;
class GameState;
class Label;
class LureSchoolServiceApi;
class Sprite;
class TournamentServiceApi;
class TweenGlyphNumericalValue;

class UIStarRoadPostGameController : public UISimpleSceneController, public ILocalization {
public:
    enum class StarRoadState { STAR_ROAD, FISH_STATS, LOCATION };

    /// The `Tourney` ones are raised instead when a new fish counts in a running tournament.
    struct StateEvents {
        Event<> onStarRoad, onStarRoadTourney, onCollectionUpdate, onCollectionRefresh, onLocation, onLocationTourney;
    };
    struct ContentEvents {
        Event<std::string> onNewStars, onCollectionName, onLocationProgressTitle;
        Event<Ref<Sprite>> onFishImage;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    void localizeText() override;

    void onContinue();
    Task<> onGoToTournaments();
    /// The milestones play one after another, the lowest first.
    Task<> animateStars();
    /// The template calls it when a fish page may change.
    void populateFishStatsForCurrentFish();
    /// Turns to the next new fish, if there is one.
    void onCollectionRefresh();

private:
    DESCRIBED;

    void refreshUI();
    void onCollectionUpdate();
    void initCollectionsUI();
    void gotoLocationState();
    bool hasMoreFish() const { return currentFishIndex + 1 < newFish.size(); }
    /// Empty when no new fish counts in a tournament.
    std::string tournamentFish() const;
    void exit();
    void postTutorialStep(const std::string& step) const;

    StateEvents stateEvents;
    ContentEvents contentEvents;
    Handle<Label> totalPercentField;
    Handle<BelSlider> progressSlider;
    Handle<BelGeneralScrollAdapter> starRoadScrollView;
    /// The first shows the new fish, the others a few of its neighbours.
    std::vector<Handle<CollectionFishController>> fishRows;
    Handle<TweenGlyphNumericalValue> newFishCounter;
    Handle<Label> maxFishField;
    Handle<BelSlider> newFishRadial;

    Handle<GameState> gameState;
    StarRoad _road;
    StarRoadState currentState = StarRoadState::STAR_ROAD;
    std::vector<std::string> newFish;
    size_t currentFishIndex = 0;
    bool _exiting = false;
    Needs<CollectionsManager> collectionsManager;
    Needs<FishDataManager> fishDataManager;
    Needs<FishServiceApi> fishService;
    Needs<FishingGameManager> fishingGameManager;
    Needs<FTUEManager> ftueManager;
    Needs<LureSchoolServiceApi> lureSchoolService;
    Needs<TournamentServiceApi> tournamentService;
};

} // namespace tidelark
