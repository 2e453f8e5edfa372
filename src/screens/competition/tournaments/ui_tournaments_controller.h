// The tournaments hub: the running single-round tournaments by category, the finished ones waiting to be collected,
// and the details of one tournament with pips and arrows to step through the tiles.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "services/player/tournament/category_type.h"
#include "services/progression/tournaments/tournament_service_api.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class AnalyticsServiceApi;
class TournamentServiceApi;
class GuidedStepsManager;
class FTUEManager;
class BelGeneralScrollAdapter;
class TournamentDetailsController;
class TournamentListViewModel;
class UserServiceApi;
struct TournamentRewardGrant;
struct User;

class UITournamentsController : public UISimpleSceneController, public ILocalization {
public:
    // Decides which refresh may fill its list and what Back does. Default has no list of its own,
    // and handleOnBack keeps the current state when it finds Default as the previous one.
    enum class ViewState { Default = -1, Single = 0, Multi = 1, Completed = 2, Details = 3 };

    Task<> SetupAsync(Ref<ISetupData> setupData) override;
    Task<> ShowAsync() override;
    Task<> DismissAsync() override;

    void onSingleRoundPress();
    void onMultiRoundPress();
    void onCompletedPress();
    void onTournamentGuideComplete();
    void onViewHistory();
    void onLeftArrowPress();
    void onRightArrowPress();
    void refreshDetailsWithCurrentIndex();
    void onLeaderboardPressed(const Ref<TournamentListViewModel>& model);
    void handleOnFishEquipped(const Ref<TournamentListViewModel>& model);
    void changeState(ViewState state);
    void localizeText() override;

    // Read-only views of the state and the index; changes go through the handlers, which keep the
    // previous state in step.
    ViewState state() const { return currentViewState; }
    int currentIndex() const { return currentTournamentIndex; }

    void onCreate() override;

private:
    DESCRIBED;

    void handleOnBack();
    void cleanup();
    int getMostRecentTournamentIndex();
    void handleTournamentScheduleUpdated(const TournamentScheduleUpdatedEvent& event);
    void refreshUI();
    void refreshCompletedRounds();
    void refreshSingleRounds();
    bool isProcessing(const TournamentInfo& tournament) const;
    void instantiatePips(int totalCount);
    void selectPip(int index) const;
    void switchTo(ViewState state);

    // Of each empty and not-empty pair, a refresh raises one just before it hands the rows to the
    // list.
    Event<> onSingleRoundNotEmpty, onSingleRoundEmpty, onCompletedNotEmpty, onCompletedEmpty, onLeaderBoard,
        onTournamentGuide;
    Handle<BelGeneralScrollAdapter> singleRoundTournamentsList, completedTournamentsList;
    Handle<TournamentDetailsController> tournamentDetailsView;
    Handle<Node> tournamentPip;
    // Row templates, passed to the header and tile models when the single-round rows are built.
    Handle<Node> ui_tournaments_item_sectionHeader, ui_tournaments_item_tournament;

    // The order of the sections on screen. A category's position here is its sort key, so moving
    // an entry moves its whole section.
    static inline const std::vector<CategoryType> categoryOrder{CategoryType::special, CategoryType::hourly,
                                                                CategoryType::daily};
    // Grows to the largest number of tiles shown so far and is never cut back; spare pips are
    // disabled and used again later.
    std::vector<Handle<Node>> pips;
    ViewState currentViewState = ViewState::Single, previousState = ViewState::Single;
    // Only grants given for a completed tournament that really are tournament grants; other
    // rewards of the user are left out.
    std::vector<Ref<TournamentRewardGrant>> tournamentRewardsToClaim;
    // The last schedule received, unfiltered, so a tab change or a new grant can rebuild the tiles
    // without another schedule event.
    TournamentInfos scheduledTournaments;
    /// The schedule has been replayed to this screen at least once.
    bool scheduleSeen = false;
    // Null until SetupAsync; the refreshes return early without it.
    Ref<User> user;
    // Counts tiles and not list rows. It is not adjusted when the tiles are rebuilt, so users of
    // it check the range.
    int currentTournamentIndex = 0;
    // The tiles in display order without headers. Each single-round refresh replaces them with new
    // objects, so a tile kept from before is not the one found here.
    std::vector<Ref<TournamentListViewModel>> tournaments;
    Needs<AnalyticsServiceApi> analyticsService;
    Needs<FTUEManager> ftueManager;
    Needs<GuidedStepsManager> guidedStepsManager;
    Needs<TournamentServiceApi> tournamentService;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
