#include "assets/streamed/streamed_assets.h"

#include "assets/asset_manager.h"
#include "assets/streamed/texture_helpers.h"
#include "connection/http/send_http.h"
#include "engine/async/workers.h"
#include "engine/content/asset_bundle.h"
#include "engine/render/packed_texture.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite.h"
#include "platform/codec/digest.h"
#include "platform/log.h"

namespace tidelark {

namespace {

constexpr int forbidden = 403;

Ref<Object> decodeTexture(const std::string& bytes, const std::string& url) {
    return TextureHelpers::loadTextureFromBytes(bytes, url);
}

/// A picture costs its pixels on the card once drawn, and whatever it holds besides: its decoded pixels, or the file
/// that a packed one is unpacked from again. A long list of small pictures costs many times the bytes of their files.
std::uint64_t bytesHeldBy(const Object& asset) {
    const auto* texture = dynamic_cast<const Texture*>(&asset);
    if (!texture) return 0;
    const auto pixels = std::uint64_t(texture->width()) * std::uint64_t(texture->height()) *
                        (texture->format() == PixelFormat::Rgba ? 4 : 1);
    return pixels + texture->bitmap().bytes().size() + packedBytes(*texture);
}

void logFailedRequest(const std::string& url, const HttpResponse& response) {
    const bool wasAnswered = response.outcome == HttpOutcome::Finished;
    const auto& error = wasAnswered ? response.statusMessage : response.error;
    if (response.status == forbidden) return logWarning("{} likely does not exist. ErrorMsg: {}", url, error);
    logError("Failed to complete EngineWebRequest:- RequestUrl: {}; Result: {}; responseCode: {}; Error: {}", url,
             wasAnswered ? "ErrorStatus" : "NoAnswer", response.status, error);
}

} // namespace

StreamedAssets::StreamedAssets(Handle<AssetManager> manager)
    : _manager(std::move(manager)), _streamedAssetDB(AssetPaths::assetDataPath() / streamedAssetDBFilename) {
    _streamedAssetDB.prune(AssetSettings::streamedAssetCacheLifetime);
}

std::string StreamedAssets::computeGuidHashFor(std::string_view url) {
    const auto digest = md5(url);
    // The first three groups of a GUID are little-endian numbers.
    const auto number = [&](size_t start, size_t length) {
        const auto bytes = digest.substr(start, length);
        return toHex(std::string(bytes.rbegin(), bytes.rend()));
    };
    return fmt::format("{}-{}-{}-{}-{}", number(0, 4), number(4, 2), number(6, 2), toHex(digest.substr(8, 2)),
                       toHex(digest.substr(10)));
}

Path StreamedAssets::getStreamedAssetEncodedFilePath(std::string_view url) {
    return AssetPaths::assetDataPath() / computeGuidHashFor(url);
}

bool StreamedAssets::isStreamedAssetCached(std::string_view url) const {
    return _streamedAssetDB.exists(computeGuidHashFor(url));
}

Task<Ref<Texture>> StreamedAssets::loadTexture(const std::string& url) {
    if (url.empty()) return Promise<Ref<Texture>>::resolved(nullptr);
    if (const auto* underWay = findValue(asyncTextureLoading, url)) return *underWay;

    // Besides its callers, only the map holds the promise, and its handlers are theirs alone: the queue tells by it
    // when nobody waits for the picture any longer.
    const Promise<Ref<Texture>> texture;
    asyncTextureLoading.emplace(url, texture);
    findTexture(url)
        .catch_(noOwner,
                [url](const Error& error) {
                    logError("Failed to load the picture {}: {}", url, error.message());
                    return Ref<Texture>();
                })
        .then(noOwner,
              [self = Handle(this), url, waiting = Handle(&texture.state())](const Ref<Texture>& found) {
                  const auto state = waiting.retain();
                  if (self) self->asyncTextureLoading.erase(url);
                  if (state) Promise<Ref<Texture>>(state).resolve(found);
              })
        .done();
    return texture;
}

Task<Ref<Texture>> StreamedAssets::findTexture(std::string url) {
    if (const auto cached = co_await tryLoadAssetFromCache(url, decodeTexture)) co_return as<Texture>(cached);
    if (url.starts_with("http")) co_return as<Texture>(co_await queueStreamAsset(url, false, decodeTexture, false));
    const auto sprite = _manager->load<Sprite>(url);
    co_return sprite ? sprite->texture : nullptr;
}

void StreamedAssets::prefetchTextureIfNeeded(const std::string& url) {
    if (url.empty()) return;
    if (isStreamedAssetCached(url)) _streamedAssetDB.update(computeGuidHashFor(url));
    else loadTexture(url).done();
}

Task<Ref<Object>> StreamedAssets::tryLoadAssetFromCache(std::string url, AssetLoadingFunc assetLoadingFunc) {
    if (auto* inMemory = findValue(_loadedAssets, url)) {
        _leastRecentlyUsed.splice(_leastRecentlyUsed.end(), _leastRecentlyUsed, inMemory->use);
        co_return inMemory->asset;
    }
    const auto file = getStreamedAssetEncodedFilePath(url);
    if (!exists(file)) co_return nullptr;
    try {
        const auto bytes = co_await runOnWorker([file] { return readFile(file); });
        const auto asset = assetLoadingFunc(bytes, url);
        if (alive()) remember(url, asset);
        co_return asset;
    } catch (const Exception& error) {
        logWarning("Ignoring the cached file of {}: {}", url, error.what());
        co_return nullptr;
    }
}

/// The least recently used make room for a new one; one larger than the whole budget is kept on disk only. What a
/// screen still shows stays there when the cache lets go of it.
void StreamedAssets::keepInMemory(const std::string& url, const Ref<Object>& asset) {
    if (!asset) return;
    forget(url);
    const std::uint64_t bytes = bytesHeldBy(*asset);
    if (bytes > AssetSettings::MAX_ASSET_CACHE_SIZE) return;
    while (_loadedAssetsSize + bytes > AssetSettings::MAX_ASSET_CACHE_SIZE)
        forget(std::string(_leastRecentlyUsed.front()));
    _loadedAssets[url] = {asset, bytes, _leastRecentlyUsed.insert(_leastRecentlyUsed.end(), url)};
    _loadedAssetsSize += bytes;
    // Small ones keep their pixels in memory as well, and come back to the card at once.
    if (const auto* texture = dynamic_cast<const Texture*>(asset.get()); texture && isPacked(*texture))
        _largePictures.push_back(texture);
}

void StreamedAssets::forget(const std::string& url) {
    const auto kept = _loadedAssets.find(url);
    if (kept == _loadedAssets.end()) return;
    _loadedAssetsSize -= kept->second.bytes;
    std::erase(_largePictures, dynamic_cast<const Texture*>(kept->second.asset.get()));
    _leastRecentlyUsed.erase(kept->second.use);
    _loadedAssets.erase(kept);
}

void StreamedAssets::remember(const std::string& url, const Ref<Object>& asset) {
    keepInMemory(url, asset);
    _streamedAssetDB.update(computeGuidHashFor(url));
}

void StreamedAssets::unloadUnusedStreamedAssetCache() {
    _loadedAssets.clear();
    _largePictures.clear();
    _leastRecentlyUsed.clear();
    _loadedAssetsSize = 0;
    releaseUnusedResources();
}

void StreamedAssets::releaseUnshownPictures() {
    for (const auto& [url, kept] : _loadedAssets)
        if (const auto* texture = dynamic_cast<const Texture*>(kept.asset.get());
            texture && kept.asset.lifetime()->strongCount == 1)
            Rendering::release(*texture);
}

void StreamedAssets::releaseLetGoPictures() {
    for (const Texture* picture : _largePictures)
        if (picture->lifetime()->strongCount == 1 && isPacked(*picture)) Rendering::release(*picture);
}

Task<Ref<Object>> StreamedAssets::streamAssetFromURL(const std::string& url, bool isAssetBundle,
                                                     AssetLoadingFunc assetLoadingFunc) {
    return queueStreamAsset(url, isAssetBundle, std::move(assetLoadingFunc), true);
}

Task<Ref<Object>> StreamedAssets::queueStreamAsset(const std::string& url, bool isAssetBundle,
                                                   AssetLoadingFunc assetLoadingFunc, bool direct) {
    auto& task = _streamAssetAssetDict[url];
    if (!task) {
        task = makeRef<StreamAssetTaskInfo>(url, isAssetBundle, std::move(assetLoadingFunc));
        _streamAssetTaskQueue.push_back(task);
    }
    task->askedForDirectly |= direct;
    return task->onAssetDownloadingFinished;
}

/// The load of a picture waits on its download for as long as it lasts, so a picture's download is awaited while
/// someone waits for that load: a screen, a prefetch, a row still showing it.
bool StreamedAssets::isAwaited(const StreamAssetTaskInfo& task) const {
    if (task.askedForDirectly) return task.onAssetDownloadingFinished.state().wanted();
    const auto* picture = findValue(asyncTextureLoading, task.url);
    return !picture || picture->state().wanted();
}

/// The pictures of rows flung past would otherwise all be fetched before those of the rows now in view. A dropped
/// download ends with nothing, as a failed one does, so that the next to ask for its URL starts it anew.
void StreamedAssets::dropUnawaitedStreamAssets() {
    std::vector<Ref<StreamAssetTaskInfo>> dropped;
    std::erase_if(_streamAssetTaskQueue, [&](const Ref<StreamAssetTaskInfo>& task) {
        if (isAwaited(*task)) return false;
        dropped.push_back(task);
        return true;
    });
    for (const auto& task : dropped) _streamAssetAssetDict.erase(task->url);
    for (const auto& task : dropped) task->onAssetDownloadingFinished.resolve(nullptr);
}

void StreamedAssets::updateAssetStreamingQueue() {
    const auto running = std::ssize(_streamAssetAssetDict) - std::ssize(_streamAssetTaskQueue);
    if (_streamAssetTaskQueue.empty() || running >= AssetSettings::DOWNLOAD_TASK_COUNT) return;
    dropUnawaitedStreamAssets();
    if (_streamAssetTaskQueue.empty()) return;
    const auto task = _streamAssetTaskQueue.front();
    _streamAssetTaskQueue.pop_front();
    startStreamAsset(task);
}

void StreamedAssets::startStreamAsset(const Ref<StreamAssetTaskInfo>& task) {
    sendHttp({.url = task->url})
        .then(this, [this, task](const HttpResponse& response) { finishStreamAsset(task, response); })
        .done();
}

void StreamedAssets::finishStreamAsset(const Ref<StreamAssetTaskInfo>& task, const HttpResponse& response) {
    Ref<Object> loadedAsset;
    try {
        if (response.succeeded()) loadedAsset = loadStreamAsset(*task, response.body);
        else logFailedRequest(task->url, response);
    } catch (const std::exception&) {
        logFilteredException(Error::current(), task->url);
    }
    _streamAssetAssetDict.erase(task->url);
    task->onAssetDownloadingFinished.resolve(loadedAsset);
}

Ref<Object> StreamedAssets::loadStreamAsset(const StreamAssetTaskInfo& task, const std::string& bytes) {
    const auto file = getStreamedAssetEncodedFilePath(task.url);
    if (task.isAssetBundle) {
        // Bundles are read from files. This one stays out of the index, so the next start deletes it.
        writeFileAtomically(file, bytes);
        const auto bundle = makeRef<AssetBundle>(file);
        _manager->addLoadedBundle(task.url, bundle);
        return bundle;
    }
    // Decoded first, so that only a usable file is ever cached; written on a worker, since the disk can take longer
    // than a frame. The index counts it once the file is there.
    const auto asset = task.loadAssetFunc(bytes, task.url);
    keepInMemory(task.url, asset);
    runOnWorker([file, bytes] { writeFileAtomically(file, bytes); })
        .then(this, [this, url = task.url] { _streamedAssetDB.update(computeGuidHashFor(url)); })
        .catch_(this, [this, url = task.url](const Error& error) { logFilteredException(error, url); })
        .done();
    return asset;
}

void StreamedAssets::logFilteredException(const Error& error, const std::string& url) const {
    if (!AssetManager::isOutOfSpaceException(error))
        return logError("Exception thrown while running EngineWebRequest(asset task):- Url: {}, Exception: {}", url,
                        error.message());
    logError("{}", error.message());
    _manager->onDLCFailedToDownload(error);
}

} // namespace tidelark
