// How content is delivered. The game fills in its addresses and version when it creates the asset manager.
#pragma once

#include "engine/time/instant.h"

namespace tidelark {

struct AssetSettings {
    /// Both end in "/". The first serves bundles and manifests, the second the released manifest's number.
    static inline thread_local std::string assetUrlBase;
    static inline thread_local std::string assetUrlManifestBase;
    /// The package's identifier, which names the file that holds that number.
    static inline thread_local std::string bundleName;
    static inline thread_local int buildNumber = 0;
    static inline thread_local std::string generatedVersionString;
    static inline thread_local std::string gitHash;

    /// Every asset is a built-in resource.
    static inline thread_local bool assetsBurntIn = false;
    static inline thread_local bool runningFromDLC = true;
    /// Bundles are downloaded, but assets still load from the built-in resources.
    static inline thread_local bool runningFromDLCButLoadInEditor = false;
    /// A synchronous load may hold up the game until its bundles have arrived.
    static inline thread_local bool allowBlockingDownloading = false;
    /// A bundle's transfer that receives nothing for this long fails as timed out, so that the game can offer it again.
    static inline thread_local double downloadStandstillSeconds = 20;

    static constexpr int MAX_CONCURRENT_BUNDLES = 3;
    static constexpr int DOWNLOAD_TASK_COUNT = 2;
    static constexpr int maxDLCRetries = 4;
    /// Counted in what the pictures hold decoded and on the card, not in the bytes of their files.
    static constexpr std::uint64_t MAX_ASSET_CACHE_SIZE = 25 * 1024 * 1024;
    static constexpr Duration streamedAssetCacheLifetime{14 * ticksPerDay};

    static constexpr std::string_view rootSrcDlcAssetPath = "Assets/PostLaunchResources/OnDemand/_Resources/";
    static constexpr std::string_view templateThemePrefix = "Templates/ThemeAssets/";
};

} // namespace tidelark
