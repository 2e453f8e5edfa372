#include "screens/common/adventure_seen_marks.h"

#include "services/player/save_client_settings.h"
#include "services/player/user_service_api.h"

namespace tidelark {

std::vector<Ref<UserAdventure>> activeAdventures() {
    const auto adventures = loggedInUser()->adventures;
    return adventures ? adventures->getActiveAdventures() : std::vector<Ref<UserAdventure>>{};
}

Ref<UserAdventure> activeAdventure(const std::string& instanceId) {
    return firstOrDefault(activeAdventures(), [&](const auto& active) { return active->instanceId == instanceId; });
}

AdventureSeenMarks seenMarksOfActiveAdventures() {
    AdventureSeenMarks marks;
    for (const auto& [instanceId, status] : clientSettings().adventuresSeen)
        if (activeAdventure(instanceId)) marks[instanceId] = status;
    return marks;
}

void saveSeenMarks(AdventureSeenMarks marks) {
    clientSettings().adventuresSeen = std::move(marks);
    saveClientSettings().done();
}

} // namespace tidelark
