// What every request works with.
#pragma once

#include "server/faults.h"
#include "server/game/tables.h"
#include "server/server_options.h"
#include "server/storage/account_store.h"
#include "server/support/dice.h"
#include "server/support/time.h"

namespace tidelark::server {

struct World {
    const ServerOptions options;
    const Clock& clock;
    const Tables tables{options.contentFolder / "data"};
    AccountStore accounts{options.dataFolder};
    Dice dice{options.seed};
    Faults faults;

    TimePoint now() const { return timeOf(clock); }
};

} // namespace tidelark::server
