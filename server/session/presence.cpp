#include "server/session/presence.h"

#include "server/session/sessions.h"
#include "server/shared/scheduler.h"
#include "server/world.h"

#include <map>

namespace tidelark::server {
namespace {

std::map<std::string_view, PresenceWatch::Handler>& watches() {
    static std::map<std::string_view, PresenceWatch::Handler> registered;
    return registered;
}

// The presence is read as it is when the task runs, which is what the rules should tell.
void tellWatches(TaskCall& task) {
    if (!task.world.sessions || watches().empty()) return;
    const auto presence = task.world.sessions->presenceOf(task.subject);
    for (const auto& [name, handler] : watches()) handler(task, task.subject, presence);
}

const Task changed{PRESENCE_CHANGED, tellWatches};

} // namespace

PresenceWatch::PresenceWatch(std::string_view name, Handler handler) {
    if (!watches().emplace(name, handler).second) throw InvalidOperation(std::string(name) + " is defined twice");
}

} // namespace tidelark::server
