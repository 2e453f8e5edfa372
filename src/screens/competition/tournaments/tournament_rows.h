// The row models of the tournament lists: tiles, finished rounds, leaderboard rows, fish grids and badge history.
#pragma once

#include "engine/async/callback.h"
#include "engine/scene/node.h"
#include "services/player/user_summary.h"
#include "services/progression/tournaments/tournament_info.h"
#include "services/progression/tournaments/tournament_leaderboard.h"
#include "ui_toolkit/lists/simple_base_model.h"

namespace tidelark {

struct TournamentRewardGrant;

// One tile's data together with its callbacks. Fish rows and fish grids carry a reference to it,
// so what is pressed there can be reported through the tile it belongs to.
class TournamentListViewModel : public SimpleBaseModel {
public:
    using Callback = Action<Ref<TournamentListViewModel>>;

    // Passes no template name to the base, unlike the constructor below.
    TournamentListViewModel() = default;
    explicit TournamentListViewModel(const Handle<Node>& rowTemplate);
    ViewHolderFactory GetNewModelViewHolder() const override;

    // Each callback receives a tile model, so one handler can serve many tiles and still know
    // which was meant.
    Callback onTap, onRewardsTap, onFishEquipped, onFishUpgrade, onFishInfo;
    Ref<TournamentInfo> tournament;
    Ref<TournamentUserData::TournamentEntry> tournamentEntry;
    Ref<TournamentConfig> tournamentConfig;
    Ref<TournamentRewardGrant> rewardGrant;
};

class TournamentCompletedViewModel : public SimpleBaseModel {
public:
    // The template name is fixed here, so whoever builds the row need not supply it. It must match
    // the name the list knows the template by.
    TournamentCompletedViewModel() : SimpleBaseModel("ui_tournaments_item_tournamentComplete") {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    // A list, because one row can present several grants.
    std::vector<Ref<TournamentRewardGrant>> items;
};

class TournamentLeaderboardViewModel : public SimpleBaseModel {
public:
    ViewHolderFactory GetNewModelViewHolder() const override;

    /// None for a row that only fills the board up.
    Ref<TournamentLeaderboard::Entry> entry;
    // Held apart from the entry, which may be null, so reading the rank needs no entry.
    std::optional<int> rank;
    bool isUserRow = false;
};

class TournamentFishGridViewModel : public SimpleBaseModel {
public:
    ViewHolderFactory GetNewModelViewHolder() const override;

    std::vector<std::string> fish;
    // The tile that the grid belongs to, through which its fish reach the onFish callbacks.
    Ref<TournamentListViewModel> tournamentViewModel;
};

class TournamentHistoricViewModel : public SimpleBaseModel {
public:
    TournamentHistoricViewModel() : SimpleBaseModel("ui_tournaments_item_historyScroll") {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    std::vector<Ref<UserSummary::TournamentBadge>> badges;
};

} // namespace tidelark
