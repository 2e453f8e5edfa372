// What every request works with.
#pragma once

#include "server/accounts/accounts_per_address.h"
#include "server/faults.h"
#include "server/game/tables.h"
#include "server/server_options.h"
#include "server/shared/bots.h"
#include "server/shared/leaderboards.h"
#include "server/shared/scheduler.h"
#include "server/shared/shared_state.h"
#include "server/storage/account_store.h"
#include "server/support/dice.h"
#include "server/support/time.h"

#include <optional>
#include <set>

namespace tidelark::server {

class Sessions;

struct World {
    const ServerOptions options;
    const Clock& clock;
    const Tables tables{options.contentFolder / "data"};
    AccountStore accounts{options.dataFolder};
    /// These three live in the players' database and share their transactions.
    Scheduler scheduler{accounts.database()};
    SharedState shared{accounts.database(), scheduler};
    Leaderboards leaderboards{accounts.database()};
    Dice dice{options.seed};
    Faults faults;
    AccountsPerAddress newAccounts;
    /// Set by the server that holds them; pushes to other players go there.
    Sessions* sessions = nullptr;
    /// A new bot's record, made on first use; bots that nobody has met yet are described from it.
    std::optional<Json> newBotRecord;
    BotPictures botPictures;
    /// The game's quick-chat phrases, read from its texts on first use.
    std::optional<std::set<std::string>> chatPhrases;

    TimePoint now() const { return timeOf(clock); }
};

} // namespace tidelark::server
