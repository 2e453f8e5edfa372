/*
 * Ties each row model to the view holder that draws it. A list asks a model for its factory, makes
 * a holder with it, and the holder passes the model on to its controller's setData. Four of the
 * holders build on ControllerVH and supply just the bind step. The tile's holder finds its
 * controller and checks the model itself, because it needs its own order of updating.
 */
#include "screens/competition/tournaments/tournament_rows.h"

#include "screens/competition/tournaments/tournament_complete_items.h"
#include "screens/competition/tournaments/tournament_fish_item_controller.h"
#include "screens/competition/tournaments/tournament_historic_controller.h"
#include "screens/competition/tournaments/tournament_leaderboard_controller.h"
#include "screens/competition/tournaments/tournament_list_item_controller.h"
#include "ui_toolkit/lists/simple_base_vh.h"

namespace tidelark {
namespace {

/// The tile is filled before the base update, which shows whether the row is hidden.
class TournamentListViewHolder : public SimpleBaseVH {
public:
    // Set by CollectViews and used by UpdateViews without a check, so the views must be collected
    // before the first update.
    Handle<TournamentListItemController> controller;

    void CollectViews() override {
        SimpleBaseVH::CollectViews();
        // Inactive children are searched too, so a tile that is hidden when its views are
        // collected is still found.
        controller = root->getComponentInChildren<TournamentListItemController>(Include::Inactive);
    }
    // Compares the exact type, so a class derived from TournamentListViewModel would be refused.
    bool CanPresentModelType(std::type_index type) const override { return type == typeid(TournamentListViewModel); }
    void UpdateViews(const Ref<SimpleBaseModel>& model) override {
        const auto tile = as<TournamentListViewModel>(model);
        // A null or foreign model is logged and leaves both the tile and the base state as they
        // were.
        if (!tile) return logError("TournamentListViewModel: Failed to update view items.");
        controller->setData(tile);
        SimpleBaseVH::UpdateViews(model);
    }
};

class TournamentCompletedViewHolder
    : public ControllerVH<TournamentCompletedViewModel, TournamentCompletedRowController> {
    void bind(const Ref<TournamentCompletedViewModel>& model) override { controller->setData(model); }
};

class TournamentLeaderboardViewHolder
    : public ControllerVH<TournamentLeaderboardViewModel, TournamentLeaderboardController> {
    void bind(const Ref<TournamentLeaderboardViewModel>& model) override { controller->setData(model); }
};

class TournamentFishGridViewHolder : public ControllerVH<TournamentFishGridViewModel, TournamentFishGridController> {
    void bind(const Ref<TournamentFishGridViewModel>& model) override { controller->setData(model); }
};

class TournamentHistoricViewHolder : public ControllerVH<TournamentHistoricViewModel, TournamentHistoricController> {
    // This setData returns a task, unlike the others here. bind cannot wait for it, so done() lets
    // it run on by itself.
    void bind(const Ref<TournamentHistoricViewModel>& model) override { controller->setData(model).done(); }
};

} // namespace

// The base takes the name of the row's template. A null template gives an empty name and is not
// dereferenced.
TournamentListViewModel::TournamentListViewModel(const Handle<Node>& rowTemplate)
    : SimpleBaseModel(rowTemplate ? rowTemplate->name : std::string()) {}

// Returns the function that makes a holder, not a holder, so the list decides when to make one.
// The holder classes are local to this file, and these factories are the way to reach them.
SimpleBaseModel::ViewHolderFactory TournamentListViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<TournamentListViewHolder>;
}

SimpleBaseModel::ViewHolderFactory TournamentCompletedViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<TournamentCompletedViewHolder>;
}

SimpleBaseModel::ViewHolderFactory TournamentLeaderboardViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<TournamentLeaderboardViewHolder>;
}

SimpleBaseModel::ViewHolderFactory TournamentFishGridViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<TournamentFishGridViewHolder>;
}

SimpleBaseModel::ViewHolderFactory TournamentHistoricViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<TournamentHistoricViewHolder>;
}

} // namespace tidelark
