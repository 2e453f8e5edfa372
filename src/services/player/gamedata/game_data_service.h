// Fetches the static game data, unless the server says that the copy on the device is current, and announces it.
#pragma once

#include "core/startup/service_locator.h"
#include "services/player/gamedata/game_data_service_api.h"

#include <filesystem>

namespace tidelark {

// The service reports its progress through this object at each step of a fetch, so its constructor
// has to be given one.
class IGameDataServiceSetupData {
public:
    virtual ~IGameDataServiceSetupData() = default;
    /// Marks a point on the load-time stopwatch.
    virtual void split(const std::string& label) = 0;
};

// Holds one document in memory. The cache is empty until the first delivery, and a refresh that
// fails before delivery leaves the former document in place.
class GameDataService : public Object, public GameDataServiceApi, public ServiceLocator::IDestroy {
public:
    explicit GameDataService(Ref<IGameDataServiceSetupData> setupData);
    void destroy() override;

    Task<Ref<GlobalGameData>> getGlobalGameData(bool forceRefresh) override;
    Ref<GlobalGameData> getCachedGlobalGameData() const override { return globalGameDataCache; }
    void deletePersistedGameData() override;

private:
    // `result` is the promise that the caller already holds; it is passed down to deliver, which
    // resolves it.
    Task<> fetch(Promise<Ref<GlobalGameData>> result);
    // Passing nullopt asks for the document whatever the device holds.
    Task<std::string> requestNewerThan(std::optional<std::string> shaHash);
    // `splitLabel` tells the first and the second request apart on the stopwatch.
    Task<> adopt(std::string text, std::string splitLabel, Promise<Ref<GlobalGameData>> result);
    void deliver(Ref<GlobalGameData> gameData, const Promise<Ref<GlobalGameData>>& result);
    void split(const std::string& step) const { _setupData->split("getGlobalGameData - " + step); }
    template <class Work>
    auto onWorker(Work work) const;

    Ref<IGameDataServiceSetupData> _setupData;
    // Copied into each onWorker continuation, which tests it to learn whether the locator still
    // exists.
    Handle<ServiceLocator> _locator;
    // Holds the data folder; GameDataFiles appends the file names.
    std::filesystem::path persistentGameDataFilePath;
    Ref<GlobalGameData> globalGameDataCache;
    EventHubChannel<GlobalGameDataEvent> globalGameDataStatusChannel;
};

} // namespace tidelark
