// A player's record is kept as its stored bytes while they are online, so that their commands do not read it again, and
// let go once they are not: what an offline player is sent reads it again.
#include "server/session/presence.h"
#include "server/session/sessions.h"
#include "server/shared/scheduler.h"
#include "server/world.h"

namespace tidelark::server {
namespace {

void letGoWhenOffline(TaskCall& task, std::string_view userId, const Presence&) {
    // As it is when the watch runs, which may be after the player came back.
    if (!task.world.sessions || !task.world.sessions->presenceOf(userId).connected)
        task.world.accounts.forgetPlayer(userId);
}
const PresenceWatch onlineRecords{"records", letGoWhenOffline};

} // namespace
} // namespace tidelark::server
