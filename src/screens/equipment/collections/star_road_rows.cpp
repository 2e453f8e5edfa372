#include "screens/equipment/collections/star_road_rows.h"

namespace tidelark {

LocationRewardScrollModel::LocationRewardScrollModel(bool isLong)
    : SimpleBaseModel(isLong ? "ui_collections_starRoad_mileStone_container_50"
                             : "ui_collections_starRoad_mileStone_container_10") {}

SimpleBaseModel::ViewHolderFactory EmptyRowScrollModel::GetNewModelViewHolder() const {
    notBuilt("the star road");
}

SimpleBaseModel::ViewHolderFactory LocationCapsScrollModel::GetNewModelViewHolder() const {
    notBuilt("the star road");
}

SimpleBaseModel::ViewHolderFactory LocationRewardScrollModel::GetNewModelViewHolder() const {
    notBuilt("the star road");
}

} // namespace tidelark
