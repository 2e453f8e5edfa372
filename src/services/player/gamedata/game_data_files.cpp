/*
 * Stores, loads and removes the game data and the hash record that belongs to it. The loads turn
 * any standard exception into an empty result, so the caller can turn to the server instead; save
 * and remove let errors through.
 */
#include "services/player/gamedata/game_data_files.h"

#include "engine/describe/describe.h"
#include "engine/json/serializer.h"
#include "platform/codec/compression.h"
#include "services/player/gamedata/global_game_data.h"

namespace tidelark {

namespace {

// Saved beside the hash. Once this changes, loadShaHash treats older records as absent and the
// next request goes out without a hash.
constexpr const char* CLIENT_VERSION = "1.02.01";

struct CachedInfo {
    std::optional<std::string> shaHash;
    std::string clientVersion;
};

} // namespace

DESCRIBE(CachedInfo) {
    FIELDS(shaHash, clientVersion);
}

std::optional<std::string> GameDataFiles::loadShaHash() const {
    try {
        const auto info = fromJsonText<CachedInfo>(readFile(persistentGameDataShaHashFile));
        return info.clientVersion == CLIENT_VERSION ? info.shaHash : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Ref<GlobalGameData> GameDataFiles::loadGameData() const {
    try {
        return fromJsonText<Ref<GlobalGameData>>(decompress(readFile(persistentGameDataFile)));
    } catch (const std::exception&) {
        return nullptr;
    }
}

void GameDataFiles::save(std::string_view text, const std::string& shaHash) const {
    // Data first, then hash. If the second write fails, an old hash merely leads to another
    // download; a new hash beside old data would make the server's "nothing newer" keep the old
    // data in use.
    writeFileAtomically(persistentGameDataFile, compress(text));
    writeFileAtomically(persistentGameDataShaHashFile, toJsonText(CachedInfo{shaHash, CLIENT_VERSION}));
}

// A file that is already missing is no error here; other failures throw.
void GameDataFiles::remove() const {
    std::filesystem::remove(persistentGameDataFile);
    std::filesystem::remove(persistentGameDataShaHashFile);
}

} // namespace tidelark
