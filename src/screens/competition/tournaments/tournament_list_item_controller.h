// One tile of the tournaments hub: pictures, state, time, the player's place, the fish caught and the fish to catch.
#pragma once

#include "core/startup/needs.h"
#include "engine/async/cancellation.h"
#include "engine/scene/component.h"

namespace tidelark {

class FishServiceApi;
class RewardServiceApi;
class TournamentServiceApi;
class BelGeneralScrollAdapter;
class Label;
class TournamentListViewModel;
class WebImage;
struct TournamentConfig;
struct TournamentInfo;

class TournamentListItemController : public Component {
public:
    // Each value has its own event among the private fields, so adding a state means adding an
    // event to go with it.
    enum class ListItemState { NotEntered, Entered, Processing };

    // TournamentListViewHolder calls this at each view update, so one tile can get several models
    // in its life and has to replace what the last one left. The holder also finds inactive tiles,
    // so the call may come while the tile is disabled.
    void setData(const Ref<TournamentListViewModel>& model);

    void onDetailsButtonPress();
    void onRewardsButtonPress();
    Task<> onCollectButtonPress();
    void onDisabledBtnPress();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    DESCRIBED;

    void updateState();
    void updateTimer();
    void updatePlacements();
    Task<> updateFishList();
    void handleTournamentScheduleUpdatedEvent();
    void handleTournUserUpdated();
    void handlePeriodicPing();

    Event<> onNotEntered, onEntered, onProcessing;
    Handle<WebImage> background, logo;
    Handle<Label> placementFieldFinished, placementFieldEntered;
    Handle<Label> placementFieldFinishedSuffix, placementFieldEnteredSuffix;
    Handle<Label> endedInField, endsInField;
    Handle<Label> fishCaught;
    Handle<BelGeneralScrollAdapter> fishGridScrollView;

    Ref<TournamentListViewModel> tournamentViewModel;
    Ref<TournamentInfo> tournament;
    Ref<TournamentConfig> tournamentConfig;
    // The value a tile holds until its first model has been examined.
    ListItemState currentState = ListItemState::NotEntered;
    // Empty in a new tile. TournamentUIUtil::populateFish expects its caller to cancel the
    // previous fill, which takes a source that outlives a single call.
    std::optional<CancellationSource> cancellationTokenSource;
    Needs<FishServiceApi> fishService;
    Needs<RewardServiceApi> rewardService;
    Needs<TournamentServiceApi> tournamentService;
};

} // namespace tidelark
