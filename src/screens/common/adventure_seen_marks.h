// The player's record of the adventures they have been told about, by instance id.
#pragma once

#include "services/player/client_settings.h"
#include "services/progression/adventures/adventure_user_data.h"

namespace tidelark {

using AdventureSeenMarks = OrderedMap<std::string, ClientSettings::AdventureSeenStatus>;

std::vector<Ref<UserAdventure>> activeAdventures();
/// Empty once it has ended.
Ref<UserAdventure> activeAdventure(const std::string& instanceId);

/// A copy without the adventures that have ended, so that the record does not grow for ever.
AdventureSeenMarks seenMarksOfActiveAdventures();
void saveSeenMarks(AdventureSeenMarks marks);

} // namespace tidelark
