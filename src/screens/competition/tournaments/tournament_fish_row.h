// The row of a fish that counts in a tournament.
#pragma once

#include "services/progression/tournaments/tournament_user_data.h"
#include "ui_toolkit/lists/simple_base_model.h"

namespace tidelark {

class TournamentListViewModel;
struct Fish;
struct UserLure;

class TournamentFishViewModel : public SimpleBaseModel {
public:
    TournamentFishViewModel() : SimpleBaseModel("ui_tournaments_item_fish") {}
    ViewHolderFactory GetNewModelViewHolder() const override { notBuilt("a tournament's fish tile"); }

    Ref<Fish> fish;
    Ref<UserLure> userLure;
    Ref<TournamentUserData::TournamentEntry> tournamentEntry;
    Ref<TournamentListViewModel> tournamentViewModel;
};

} // namespace tidelark
