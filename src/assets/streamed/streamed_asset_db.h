// Records when each file fetched from a URL was last used, so that unused ones can be deleted. The files lie beside
// the index. Its numbers are little-endian: a 32-bit count, each name with its 64-bit instant, the last pruning.
#pragma once

#include "engine/time/instant.h"
#include "platform/files.h"

#include <map>

namespace tidelark {

class StreamedAssetDB {
public:
    /// What can be read of a damaged file is kept.
    explicit StreamedAssetDB(Path dbFilename);

    /// Marks the file as used now.
    void update(const Path& assetFilePath);
    bool exists(const Path& assetFilePath) const { return db.contains(assetFilePath.filename()); }
    /// Deletes the files that were not used within `lifetime`, and those that the index does not know.
    void prune(Duration lifetime);

private:
    void loadDB();
    void saveDB() const;

    Path dbFilename;
    std::map<std::string, Instant> db;
    Instant lastPruned;
};

} // namespace tidelark
