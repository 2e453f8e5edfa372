// The row of a fish that counts in a tournament.
#pragma once

#include "services/progression/tournaments/tournament_user_data.h"
#include "ui_toolkit/lists/simple_base_model.h"

namespace tidelark {

class TournamentListViewModel;
struct Fish;
struct FishData;
struct UserLure;

class TournamentFishViewModel : public SimpleBaseModel {
public:
    TournamentFishViewModel() : SimpleBaseModel("ui_tournaments_item_fish") {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    Ref<Fish> fish;
    /// Nothing fills it.
    Ref<FishData> fishData;
    Ref<UserLure> userLure;
    Ref<TournamentUserData::TournamentEntry> tournamentEntry;
    Ref<TournamentListViewModel> tournamentViewModel;
};

} // namespace tidelark
