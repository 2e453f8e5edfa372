// Where the static game data comes from.
#pragma once

#include "core/events/event_hub.h"

namespace tidelark {

struct GlobalGameData;

struct GlobalGameDataEvent : EventHubEvent {
    /// Empty in a replay before the first fetch.
    Ref<GlobalGameData> globalGameData;
};

class GameDataServiceApi {
public:
    virtual ~GameDataServiceApi() = default;

    /// Asks the server only when nothing is in memory yet, or when forced.
    virtual Task<Ref<GlobalGameData>> getGlobalGameData(bool forceRefresh) = 0;
    virtual Ref<GlobalGameData> getCachedGlobalGameData() const = 0;
    virtual void deletePersistedGameData() = 0;
};

/// The registered service's document. Empty before the first fetch and after tear-down.
Ref<GlobalGameData> cachedGameData();

} // namespace tidelark
