// A row that holds a scrolling list of the player's tournament badges.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class BelGeneralScrollAdapter;
class TournamentHistoricViewModel;

class TournamentHistoricController : public Component {
public:
    Task<> setData(Ref<TournamentHistoricViewModel> model);

private:
    DESCRIBED;

    Handle<BelGeneralScrollAdapter> badgeScrollAdapter;
};

} // namespace tidelark
