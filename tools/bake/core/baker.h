// One run of the bake: every source through its step, then the atlases, then the output folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tidelark {

struct BakeFolders {
    std::filesystem::path project;
    std::filesystem::path source;
    std::filesystem::path output;
    std::filesystem::path cache;
};

/// Returns one message for each source that failed; the others are still baked.
std::vector<std::string> bake(const BakeFolders& folders);

} // namespace tidelark
