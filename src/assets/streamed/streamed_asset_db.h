// Records when each file fetched from a URL was last used, so that unused ones can be deleted. The files lie beside
// the index. Its numbers are little-endian: a 32-bit count, each name with its 64-bit instant, the last pruning.
#pragma once

#include "engine/time/instant.h"
#include "platform/files.h"

#include <map>
#include <memory>
#include <mutex>

namespace tidelark {

class StreamedAssetDB {
public:
    /// What can be read of a damaged file is kept.
    explicit StreamedAssetDB(Path dbFilename);
    /// Writes what a worker has not written yet.
    ~StreamedAssetDB();
    StreamedAssetDB(const StreamedAssetDB&) = delete;
    StreamedAssetDB& operator=(const StreamedAssetDB&) = delete;

    /// Marks the file as used now. The index is written on a worker a little later, with whatever else was marked
    /// meanwhile.
    void update(const Path& assetFilePath);
    bool exists(const Path& assetFilePath) const { return db.contains(assetFilePath.filename()); }
    /// Deletes the files that were not used within `lifetime`, and those that the index does not know.
    void prune(Duration lifetime);

private:
    /// Shared with the workers, whose answers may come after the index is gone. Each write is numbered, so that an
    /// older one that a worker takes up late never replaces a newer one.
    struct Saving {
        Path file;
        /// The newest contents and their number; on the main thread.
        std::string newest;
        std::uint64_t asked = 0;
        bool underWay = false;
        bool moreAsked = false;
        std::mutex writing;
        std::uint64_t written = 0;
    };
    static void write(const std::shared_ptr<Saving>& saving);
    static void writeIfNewer(Saving& saving, const std::string& bytes, std::uint64_t number);

    void loadDB();
    /// Encodes the whole index again, after a load or a pruning.
    void encodeAll();
    /// The index as it stands, for the next write: a copy of the encoding, so the frame never walks the index.
    void takeNewest();
    void saveDB();
    void saveSoon();

    Path dbFilename;
    std::shared_ptr<Saving> saving;
    /// Cleared when the index goes, so that a save asked for earlier finds it gone.
    std::shared_ptr<StreamedAssetDB*> self;
    bool saveAsked = false;
    struct Entry {
        Instant lastUse;
        /// Where its instant stands in `encoded`.
        size_t at = 0;
    };
    std::map<std::string, Entry> db;
    /// The file's contents without the last pruning, kept up to date with every mark.
    std::string encoded;
    Instant lastPruned;
};

} // namespace tidelark
