// What steps have made before, kept by the hash of their inputs and shared by every checkout on the machine.
#pragma once

#include "tools/bake/bake_step.h"

#include <chrono>
#include <optional>

namespace tidelark {

/// An output whose bytes lie in the cache.
struct BakedFile {
    BakeOutput::Area area;
    std::string hash;
    std::string file;
};

class BakeCache {
public:
    BakeCache(std::filesystem::path folder, std::filesystem::path contentFolder);

    /// The outputs kept for `key`. When there are none, or an extra input has changed, `run` makes them first.
    std::vector<BakedFile> outputsOf(const std::string& key, const SourceFile& source,
                                     const std::function<void(BakeJob&)>& run) const;
    std::string bytesOf(const BakedFile& file) const;
    /// Forgets the results that no checkout has asked for within `unused`, and the files that only they held.
    void prune(std::chrono::hours unused) const;

private:
    std::optional<std::vector<BakedFile>> recall(const std::filesystem::path& record) const;
    std::vector<BakedFile> remember(const std::filesystem::path& record, const BakeJob& job) const;
    std::string hashOfInput(const std::string& name) const;

    std::filesystem::path _records;
    std::filesystem::path _files;
    std::filesystem::path _contentFolder;
};

} // namespace tidelark
