/*
 * Finds the active adventures the player has not been told about and marks them as seen in the
 * client settings. The work is done on a pruned copy of the marks, which replaces the stored
 * record only when something new turned up.
 */
#include "screens/common/adventure_seen_marks.h"

#include "screens/common/game_ui_utils.h"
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

std::vector<std::string> GameUIUtils::refreshNewAdventures() {
    auto marks = seenMarksOfActiveAdventures();
    std::vector<std::string> newIds;
    // The exchange sets the mark and returns its old value, so an adventure already marked is
    // skipped and a repeated call reports nothing new.
    for (const auto& adventure : activeAdventures())
        if (!std::exchange(marks[adventure->instanceId].isAdventureSeen, true)) newIds.push_back(adventure->instanceId);
    // Without a new adventure nothing is saved, and marks of ended ones stay stored until the next
    // save.
    if (!newIds.empty()) saveSeenMarks(std::move(marks));
    return newIds;
}

} // namespace tidelark
