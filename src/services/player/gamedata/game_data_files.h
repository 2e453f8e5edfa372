// The device's copy of the static game data: the server's own text, compressed, and its hash beside it.
// Safe on workers.
#pragma once

#include "engine/object/object.h"
#include "platform/files.h"

namespace tidelark {

struct GlobalGameData;

class GameDataFiles {
public:
    explicit GameDataFiles(const Path& folder)
        : persistentGameDataFile(folder / "GlobalGataData"),
          persistentGameDataShaHashFile(folder / "GlobalGataData_shahash") {}

    /// Absent when the file is missing, damaged or from another version of the client.
    std::optional<std::string> loadShaHash() const;
    /// Empty when the file is missing or damaged.
    Ref<GlobalGameData> loadGameData() const;
    void save(std::string_view text, const std::string& shaHash) const;
    void remove() const;

private:
    Path persistentGameDataFile;
    Path persistentGameDataShaHashFile;
};

} // namespace tidelark
