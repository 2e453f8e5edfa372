// Assets that live at URLs, such as profile pictures: from memory, from a file kept on the device, or from a short
// queue of downloads. However many ask for a URL at once, it is fetched and decoded once. Every failure gives nothing.
#pragma once

#include "assets/streamed/streamed_asset_db.h"
#include "engine/async/promise.h"

#include <deque>
#include <list>
#include <vector>

namespace tidelark {

class AssetManager;
class Texture;
struct HttpResponse;

class StreamedAssets : public Object {
public:
    static constexpr std::string_view streamedAssetDBFilename = "streamedAssetsDB.dat";
    /// From a file's bytes and its URL.
    using AssetLoadingFunc = Callback<Ref<Object>(std::string, std::string)>;

    /// Deletes the files that have long gone unused.
    explicit StreamedAssets(Handle<AssetManager> manager);

    /// A text that does not begin with "http" is the resource path of a sprite.
    Task<Ref<Texture>> loadTexture(const std::string& url);
    void prefetchTextureIfNeeded(const std::string& url);
    /// A bundle needs no loading function, and joins the manager's loaded bundles under its URL.
    Task<Ref<Object>> streamAssetFromURL(const std::string& url, bool isAssetBundle, AssetLoadingFunc assetLoadingFunc);
    Task<Ref<Object>> tryLoadAssetFromCache(std::string url, AssetLoadingFunc assetLoadingFunc);

    static std::string computeGuidHashFor(std::string_view url);
    static Path getStreamedAssetEncodedFilePath(std::string_view url);
    bool isStreamedAssetCached(std::string_view url) const;
    void deleteAllCachedStreamedAssets() { _streamedAssetDB.prune(Duration::zero()); }
    void unloadUnusedStreamedAssetCache();
    /// The pictures in memory that no screen shows keep their files and free the card's copies. Showing one again
    /// unpacks it again.
    void releaseUnshownPictures();
    /// What the pictures kept in memory hold, decoded and on the card, which is what their budget counts.
    std::uint64_t memoryCacheBytes() const { return _loadedAssetsSize; }
    std::size_t memoryCacheCount() const { return _loadedAssets.size(); }

    /// Once a frame. A download that nobody waits for any longer leaves the queue unstarted.
    void updateAssetStreamingQueue();
    /// Once a frame: a large picture that only the memory still holds leaves the card as soon as the last screen that
    /// showed it lets go of it, rather than at the next unload of a scene. A widget that shows one tournament after
    /// another left each of their pictures there.
    void releaseLetGoPictures();
    /// What is under way never settles after this.
    void shutDown() { markDestroyed(); }

private:
    struct StreamAssetTaskInfo {
        std::string url;
        bool isAssetBundle = false;
        AssetLoadingFunc loadAssetFunc;
        Promise<Ref<Object>> onAssetDownloadingFinished;
        /// Asked for through `streamAssetFromURL`, and not only by the load of a picture.
        bool askedForDirectly = false;
    };

    Task<Ref<Texture>> findTexture(std::string url);
    Task<Ref<Object>> queueStreamAsset(const std::string& url, bool isAssetBundle, AssetLoadingFunc assetLoadingFunc,
                                       bool direct);
    bool isAwaited(const StreamAssetTaskInfo& task) const;
    void dropUnawaitedStreamAssets();
    void startStreamAsset(const Ref<StreamAssetTaskInfo>& task);
    void finishStreamAsset(const Ref<StreamAssetTaskInfo>& task, const HttpResponse& response);
    Ref<Object> loadStreamAsset(const StreamAssetTaskInfo& task, const std::string& bytes);
    void keepInMemory(const std::string& url, const Ref<Object>& asset);
    void remember(const std::string& url, const Ref<Object>& asset);
    void forget(const std::string& url);
    void logFilteredException(const Error& error, const std::string& url) const;

    Handle<AssetManager> _manager;
    StreamedAssetDB _streamedAssetDB;

    struct Kept {
        Ref<Object> asset;
        std::uint64_t bytes = 0;
        /// Its place in `_leastRecentlyUsed`.
        std::list<std::string>::iterator use;
    };
    std::map<std::string, Kept> _loadedAssets;
    /// The least recently used first, which is the first to go when the budget is full.
    std::list<std::string> _leastRecentlyUsed;
    std::uint64_t _loadedAssetsSize = 0;
    /// Those of `_loadedAssets` that stay packed.
    std::vector<const Texture*> _largePictures;
    std::map<std::string, Promise<Ref<Texture>>> asyncTextureLoading;

    std::deque<Ref<StreamAssetTaskInfo>> _streamAssetTaskQueue;
    /// Queued and running, by URL.
    std::map<std::string, Ref<StreamAssetTaskInfo>> _streamAssetAssetDict;
};

} // namespace tidelark
