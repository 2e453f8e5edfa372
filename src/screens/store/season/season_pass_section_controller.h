// The season pass block of the store.
#pragma once

#include "engine/scene/component.h"
#include "services/progression/seasons/reward_season_user_data.h"

namespace tidelark {

class SeasonPassSectionController : public Component {
public:
    void setData(const Ref<RewardSeasonUserData::Entry>& activeEntry) { notBuilt("the season pass in the store"); }

private:
    DESCRIBED;
};

} // namespace tidelark
