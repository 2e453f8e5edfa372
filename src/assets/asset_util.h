// Naming a node by its place, and freeing unused assets with a report of what that saved.
#pragma once

#include "engine/scene/node.h"
#include "engine/time/instant.h"

namespace tidelark {

struct AssetUtil {
    struct MemoryStats {
        std::string location;
        bool garbageCollected = false;
        bool resourcesUnloaded = false;
        Instant startTime;
        Instant endTime;
        /// Bytes of heap in use.
        int64_t memBefore = 0;
        int64_t memAfter = 0;
        int64_t memReleased = 0;

        void start();
        void stop();
        std::string toString() const;
        static std::string getSizeString(int64_t bytes);
    };

    /// Only a root node is kept; one with a parent lives as long as its root.
    static void SafeDontDestroyOnLoad(const Handle<Node>& sceneNode);
    /// "Root::Panel::Title", with at most the 50 nearest names.
    static std::string getOwnerString(const Handle<Node>& sceneNode);

    /// Unloading waits a frame, for what was destroyed in this one. `garbageCollect` hands free heap to the system.
    static Task<MemoryStats> cleanupAssets(std::string location, bool unloadUnusedAssets = true,
                                           bool garbageCollect = false);
};

} // namespace tidelark
