/*
 * Holds the index in two forms, a map by file name and the bytes to be written, and patches the
 * bytes at each mark so that a save only has to copy them. Whatever changes the map must therefore
 * change the bytes too, or encode them all again as loading and pruning do. A save numbers its
 * copy and hands it to a worker, one at a time, through state that outlives the index. The
 * destructor writes whatever is still newer than the file.
 */
#include "assets/streamed/streamed_asset_db.h"

#include "assets/asset_paths.h"
#include "core/time/time_util.h"
#include "engine/async/waits.h"
#include "engine/async/workers.h"
#include "platform/errors.h"
#include "platform/log.h"

#include <array>

namespace tidelark {

namespace {

// A text's length is written in groups of seven bits, lowest first; the eighth says that another follows.
constexpr unsigned lengthBits = 7;
constexpr unsigned moreFollows = 1 << lengthBits;
/// A list flung through thousands of pictures marks one or two a frame, and writing the whole index for each took
/// most of those frames. Lost in a crash, the marks only cost the files they name, which are fetched again.
constexpr float saveAfterSeconds = 2;

template <class Number>
std::array<char, sizeof(Number)> littleEndian(Number number) {
    std::array<char, sizeof number> little{};
    // Shifting gives the same bytes whatever the machine's own order: 258 as 32 bits becomes 2, 1,
    // 0, 0.
    for (size_t index = 0; index < sizeof number; ++index) little[index] = char(std::uint64_t(number) >> 8 * index);
    return little;
}

template <class Number>
void writeNumber(std::string& bytes, Number number) {
    const auto little = littleEndian(number);
    bytes.append(little.data(), little.size());
}

template <class Number>
void overwriteNumber(std::string& bytes, size_t at, Number number) {
    const auto little = littleEndian(number);
    bytes.replace(at, little.size(), little.data(), little.size());
}

void writeText(std::string& bytes, std::string_view text) {
    size_t length = text.size();
    // A length of 300 becomes 172 and 2: the low seven bits, 44, with the mark of 128, then 300 >>
    // 7. One below 128 takes a single byte.
    for (; length >= moreFollows; length >>= lengthBits) bytes += char(length | moreFollows);
    bytes.append(1, char(length)).append(text);
}

std::string_view take(std::string_view& bytes, size_t count) {
    if (count > bytes.size()) throw IoError("The index ends too soon");
    return std::exchange(bytes, bytes.substr(count)).substr(0, count);
}

template <class Number>
Number readNumber(std::string_view& bytes) {
    std::uint64_t number = 0;
    for (int shift = 0; const unsigned char byte : take(bytes, sizeof(Number)))
        number |= std::uint64_t(byte) << std::exchange(shift, shift + 8);
    return Number(number);
}

std::string readText(std::string_view& bytes) {
    size_t length = 0;
    // Five groups at most, at shifts 0 to 28; a fifth that still promises another ends in the
    // error below.
    for (unsigned shift = 0; shift < 32; shift += lengthBits) {
        const auto group = readNumber<std::uint8_t>(bytes);
        length |= size_t(group & ~moreFollows) << shift;
        if (group < moreFollows) return std::string(take(bytes, length));
    }
    throw IoError("A name in the index is too long");
}

} // namespace

StreamedAssetDB::StreamedAssetDB(Path file)
    : dbFilename(std::move(file)), saving(std::make_shared<Saving>()), self(std::make_shared<StreamedAssetDB*>(this)) {
    if (dbFilename.empty()) throw InvalidArgument("StreamedAssetDB has not been properly initialized");
    saving->file = dbFilename;
    try {
        loadDB();
    } catch (const IoError& error) {
        logError("StreamedAssetDB: failed to load StreamedAssetCache from {} ex:{}", dbFilename.string(), error.what());
    }
    // Needed after a failed load as well: update() relies on the count in front and on each
    // entry's position.
    encodeAll();
}

void StreamedAssetDB::loadDB() {
    const auto file = readFileIfExists(dbFilename);
    if (!file) return;
    std::string_view bytes = *file;
    for (auto count = readNumber<std::int32_t>(bytes); count > 0; --count) {
        const auto name = readText(bytes);
        db.insert_or_assign(name, Entry{.lastUse = Instant{readNumber<std::int64_t>(bytes)}});
    }
    lastPruned = {readNumber<std::int64_t>(bytes)};
}

void StreamedAssetDB::encodeAll() {
    encoded.clear();
    // A name is a GUID of 36 characters.
    encoded.reserve(db.size() * (1 + 36 + sizeof(Instant::ticks)) + 2 * sizeof(std::int64_t));
    writeNumber(encoded, std::int32_t(db.size()));
    for (auto& [name, entry] : db) {
        writeText(encoded, name);
        // Taken after the name, so that it points at the instant that update() overwrites.
        entry.at = encoded.size();
        writeNumber(encoded, entry.lastUse.ticks);
    }
}

void StreamedAssetDB::takeNewest() {
    saveAsked = false;
    std::string bytes;
    bytes.reserve(encoded.size() + sizeof(lastPruned.ticks));
    bytes = encoded;
    writeNumber(bytes, lastPruned.ticks);
    saving->newest = std::move(bytes);
    ++saving->asked;
}

void StreamedAssetDB::saveDB() {
    takeNewest();
    // One write at a time, and of those asked meanwhile only the newest.
    if (saving->underWay) saving->moreAsked = true;
    else write(saving);
}

void StreamedAssetDB::write(const std::shared_ptr<Saving>& saving) {
    saving->underWay = true;
    // The worker gets its own copy, as the main thread may replace the newest contents meanwhile.
    // The error is caught before the last step, so a failed write also clears underWay and does
    // not hold up later saves.
    runOnWorker([saving, bytes = saving->newest, number = saving->asked] { writeIfNewer(*saving, bytes, number); })
        .catch_(noOwner, [](const Error& error) { logError("StreamedAssetDB: failed to save: {}", error.message()); })
        .then(noOwner,
              [saving] {
                  saving->underWay = false;
                  if (std::exchange(saving->moreAsked, false)) write(saving);
              })
        .done();
}

void StreamedAssetDB::writeIfNewer(Saving& saving, const std::string& bytes, std::uint64_t number) {
    const std::scoped_lock lock(saving.writing);
    if (number <= saving.written) return;
    writeFileAtomically(saving.file, bytes);
    // Set only after the write, so that a failed one can be tried again under the same number, as
    // the destructor does.
    saving.written = number;
}

StreamedAssetDB::~StreamedAssetDB() {
    *self = nullptr;
    // Marks still waiting for their delay are taken now; with nothing newer than the last write,
    // writeIfNewer() returns without writing.
    if (saveAsked) takeNewest();
    try {
        writeIfNewer(*saving, saving->newest, saving->asked);
    } catch (const IoError& error) {
        logError("StreamedAssetDB: failed to save: {}", error.what());
    }
}

void StreamedAssetDB::update(const Path& assetFilePath) {
    const Instant now = TimeUtil::now();
    const auto [entry, added] = db.try_emplace(assetFilePath.filename(), Entry{.lastUse = now});
    if (added) {
        // A new name goes at the end; the file is read in any order.
        writeText(encoded, entry->first);
        entry->second.at = encoded.size();
        writeNumber(encoded, now.ticks);
        overwriteNumber(encoded, 0, std::int32_t(db.size()));
    } else {
        entry->second.lastUse = now;
        overwriteNumber(encoded, entry->second.at, now.ticks);
    }
    saveSoon();
}

void StreamedAssetDB::saveSoon() {
    // The first mark starts the delay and later ones do not extend it: marks at 0, 1 and 1.9
    // seconds are all saved at about 2.
    if (std::exchange(saveAsked, true)) return;
    realDelay(saveAfterSeconds)
        .then(noOwner,
              [index = self] {
                  if (*index && (*index)->saveAsked) (*index)->saveDB();
              })
        .done();
}

void StreamedAssetDB::prune(Duration lifetime) {
    lastPruned = TimeUtil::now();
    decltype(db) kept;
    bool deletedAny = false;
    for (const Path& file : AssetPaths::filesIn(dbFilename.parent_path())) {
        if (file == dbFilename) continue;
        const auto entry = db.find(file.filename());
        // With a lifetime of 30 days, a file used 29 days ago stays and one used 31 days ago goes;
        // zero or less keeps none but the index itself.
        const bool isFresh =
            entry != db.end() && lifetime > Duration::zero() && entry->second.lastUse >= lastPruned - lifetime;
        if (isFresh) kept.insert(*entry);
        else if (removeFile(file)) deletedAny = true;
        else logError("StreamedAssetDB: failed to delete {}", file.string());
    }
    const bool changed = deletedAny || kept.size() != db.size();
    // Entries whose file is missing or could not be deleted drop out as well. A file left behind
    // is then unknown to the next prune(), which tries again unless it was marked meanwhile.
    db = std::move(kept);
    encodeAll();
    if (changed) saveDB();
}

} // namespace tidelark
