/*
 * Ties the row models of a star road to the view holders that draw them: the list asks a model for
 * its factory, and the factory makes the holder. Spacer and caps rows share a holder that accepts
 * one model type, while milestone rows hand their model to a controller.
 */
#include "screens/equipment/collections/star_road_rows.h"

#include "screens/equipment/collections/collections_milestone_controller.h"
#include "ui_toolkit/lists/simple_base_vh.h"

namespace tidelark {
namespace {

/// For a row that shows nothing of its model.
template <class Model>
class PlainViewHolder : public SimpleBaseVH {
    bool CanPresentModelType(std::type_index type) const override { return type == typeid(Model); }

    void UpdateViews(const Ref<SimpleBaseModel>& model) override {
        SimpleBaseVH::UpdateViews(model);
        // A model of the wrong type is logged and the row stays as it is; nothing is thrown.
        if (!is<Model>(model)) logError("{}: Failed to update view items.", readableTypeName(typeid(Model)));
    }
};
using UIEmptyRowViewHolder = PlainViewHolder<EmptyRowScrollModel>;
using UILocationCapsViewHolder = PlainViewHolder<LocationCapsScrollModel>;

class UIRewardScrollViewHolder : public ControllerVH<LocationRewardScrollModel, CollectionsMilestoneController> {
    // Runs again when the list reuses the row, so setData must replace what the previous milestone
    // showed.
    void bind(const Ref<LocationRewardScrollModel>& model) override { controller->setData(model); }
};

} // namespace

SimpleBaseModel::ViewHolderFactory EmptyRowScrollModel::GetNewModelViewHolder() const {
    return makeViewHolder<UIEmptyRowViewHolder>;
}

SimpleBaseModel::ViewHolderFactory LocationCapsScrollModel::GetNewModelViewHolder() const {
    return makeViewHolder<UILocationCapsViewHolder>;
}

// The length picks the template by name, and the base class keeps that choice for the row.
LocationRewardScrollModel::LocationRewardScrollModel(bool isLong)
    : SimpleBaseModel(isLong ? "ui_collections_starRoad_mileStone_container_50"
                             : "ui_collections_starRoad_mileStone_container_10") {}

SimpleBaseModel::ViewHolderFactory LocationRewardScrollModel::GetNewModelViewHolder() const {
    return makeViewHolder<UIRewardScrollViewHolder>;
}

} // namespace tidelark
