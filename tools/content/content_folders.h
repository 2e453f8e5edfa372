// Where content is written and where it is built, for the programs of this build folder.
#pragma once

#include <filesystem>

namespace tidelark {

struct ContentFolders {
    std::filesystem::path source;
    std::filesystem::path output;

    static ContentFolders ofGame();
    /// Never shipped. It can use everything of the game's.
    static ContentFolders ofTests();
};

} // namespace tidelark
