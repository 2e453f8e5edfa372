/*
 * Gets the game data from memory, the server or the device. getGlobalGameData answers from memory
 * unless forced; otherwise fetch sends the stored hash and either adopts the text that comes back
 * or loads the stored copy, asking once more without a hash if that copy cannot be read. Both ways
 * end in deliver, which fills the cache, publishes the event and resolves the caller's promise.
 * Parsing and file work run on workers.
 */
#include "services/player/gamedata/game_data_service.h"

#include "connection/http/request.h"
#include "connection/request_exception.h"
#include "core/diagnostics/crash_manager.h"
#include "engine/async/workers.h"
#include "engine/describe/describe.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "services/player/gamedata/game_data_files.h"
#include "services/player/gamedata/global_game_data.h"

namespace tidelark {

namespace {

struct UpdatedGameData {
    /// Empty when the server has nothing newer.
    RawJson gameData;
};

struct UpdatedGameDataRequest : ServiceRequest<UpdatedGameData> {
    explicit UpdatedGameDataRequest(const std::optional<std::string>& shaHash)
        : ServiceRequest("/api/gameData/updated", shaHash ? Json::object({{"shaHash", *shaHash}}) : Json::object()) {}
};

} // namespace

DESCRIBE(UpdatedGameData) {
    FIELD(gameData);
}

GameDataService::GameDataService(Ref<IGameDataServiceSetupData> setupData)
    : _setupData(std::move(setupData)),
      _locator(ServiceLocator::instance()),
      persistentGameDataFilePath(platform().settings.dataFolder) {
    // The lambda builds the replayed event from whatever the cache holds at that moment. It
    // captures `this`, so destroy has to unregister the publisher.
    globalGameDataStatusChannel = eventHub().registerPublisher<GlobalGameDataEvent>(
        this, [this] { return std::vector{GlobalGameDataEvent{.globalGameData = globalGameDataCache}}; });
}

void GameDataService::destroy() {
    // At tear-down the hub may be gone before this service.
    if (EventHub::instanceValid()) eventHub().unregisterPublisher<GlobalGameDataEvent>(this);
}

/// `work` is given the files. Its result is dropped when a soft restart comes first.
template <class Work>
auto GameDataService::onWorker(Work work) const {
    // The job owns its GameDataFiles, so it does not reach into the service from the worker.
    return runOnWorker(
               [work = std::move(work), files = GameDataFiles(persistentGameDataFilePath)] { return work(files); })
        .then(noOwner, [locator = _locator](const auto& result) {
            // Throws to stop the waiting coroutine. An empty result would not do, because fetch
            // would take it for a missing file and carry on.
            if (!locator) throw NonFatalException();
            return result;
        });
}

Task<Ref<GlobalGameData>> GameDataService::getGlobalGameData(bool forceRefresh) {
    if (!forceRefresh && globalGameDataCache) return Promise<Ref<GlobalGameData>>::resolved(globalGameDataCache);
    // deliver resolves this promise from inside fetch; the handler below covers the failures.
    const Promise<Ref<GlobalGameData>> result;
    fetch(result)
        .catch_(noOwner,
                [result](const Error& error) {
                    logError("GameDataService: Exception getting global game data ex: {}", error.message());
                    // Failed requests are only logged; other errors are reported to the crash
                    // manager as well.
                    if (!error.is<RequestException>()) CrashManager::logNonFatalHandledException(error);
                    // tryReject, because adopt still has work to do after deliver has resolved the
                    // promise, so an error can come when it is already settled.
                    result.tryReject(error);
                })
        .done();
    return result;
}

Task<> GameDataService::fetch(Promise<Ref<GlobalGameData>> result) {
    split("start");
    const auto shaHash = co_await onWorker([](const GameDataFiles& files) { return files.loadShaHash(); });
    split("after loadGameDataShaHashFromFile");

    std::string text = co_await requestNewerThan(shaHash);
    // Empty text means that the server has nothing newer than the hash.
    if (!text.empty())
        co_return co_await adopt(std::move(text), "after fetching and deserializing GlobalGameData from server",
                                 result);

    split("after fetching and receiving no GlobalGameData from server");
    if (const auto stored = co_await onWorker([](const GameDataFiles& files) { return files.loadGameData(); })) {
        split("loaded and using cached GlobalGameData");
        co_return deliver(stored, result);
    }

    split("failed to load cached GlobalGameData so will fetch from server - 2");
    // The server has sent nothing and the stored copy cannot be read, so this request leaves out
    // the hash to get the whole document.
    text = co_await requestNewerThan(std::nullopt);
    if (text.empty())
        throw Exception("Received null game data from server even though sent null shaHash. shouldn't get here");
    co_await adopt(std::move(text), "after fetching and deserializing GlobalGameData received from server - 2", result);
}

Task<std::string> GameDataService::requestNewerThan(std::optional<std::string> shaHash) {
    co_return (co_await getService<RequestServiceApi>()->sendRequest(UpdatedGameDataRequest(shaHash))).gameData.text;
}

Task<> GameDataService::adopt(std::string text, std::string splitLabel, Promise<Ref<GlobalGameData>> result) {
    // The job gets a copy, since the text is needed again for the save below.
    const auto gameData =
        co_await onWorker([text](const GameDataFiles&) { return fromJsonText<Ref<GlobalGameData>>(text); });
    split(splitLabel);
    deliver(gameData, result);
    // Saving starts after delivery, so the caller does not wait for the disk and a failed save is
    // only reported. It saves the received text with the hash that the document itself carries. It
    // needs no onWorker, as there is no result to drop after a restart.
    runOnWorker([files = GameDataFiles(persistentGameDataFilePath), text = std::move(text),
                 shaHash = gameData->shaHash] { files.save(text, shaHash); })
        .catch_(noOwner, CrashManager::logNonFatalHandledException)
        .done();
}

void GameDataService::deliver(Ref<GlobalGameData> gameData, const Promise<Ref<GlobalGameData>>& result) {
    // Set before the event goes out, so a listener that asks the service gets the same document
    // that the event carries.
    globalGameDataCache = std::move(gameData);
    globalGameDataStatusChannel.publishEvent({.globalGameData = globalGameDataCache}).done();
    split("after getGlobalGameData all doneGettingGlobalGameData");
    result.resolve(globalGameDataCache);
}

// Removes the files only. The document in memory stays, and unforced calls still get it. Errors
// are logged and not passed on.
void GameDataService::deletePersistedGameData() {
    try {
        GameDataFiles(persistentGameDataFilePath).remove();
    } catch (const std::exception& error) {
        logError("error deleting game data files ex: {}", error.what());
    }
}

} // namespace tidelark
