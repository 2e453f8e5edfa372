/*
 * Stores bake results on disk so that a step runs again only when it must. A record, named by the
 * hash of its key, lists the extra inputs and outputs of a run; the output bytes lie apart, named
 * by their own hash. `outputsOf` takes the record's lock, tries `recall`, and otherwise runs the
 * step and calls `remember`. `prune` drops records that have gone unused, then the files that no
 * remaining record lists.
 */
#include "tools/bake/core/bake_cache.h"

#include "tools/common/disk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <set>

namespace tidelark {
namespace fs = std::filesystem;

namespace {

/// A record has a line "<area> <hash> <file>" for each output, and one with this mark for each extra input.
constexpr char inputMark = '<';

/// Makes a second checkout wait for a result that the first is already working on.
class FileLock {
public:
    explicit FileLock(const fs::path& path) : _descriptor(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
        // Blocks until the current holder lets go. Closing the descriptor releases the lock, as
        // does the end of the process.
        flock(_descriptor, LOCK_EX);
    }
    // A copy would close the same descriptor twice.
    FileLock(const FileLock&) = delete;
    ~FileLock() { close(_descriptor); }

private:
    int _descriptor;
};

struct RecordLine {
    char mark;
    std::string hash;
    std::string name;
};

std::vector<RecordLine> readRecord(const fs::path& record) {
    std::vector<RecordLine> read;
    std::ifstream lines(record);
    char mark = 0;
    // The name is the rest of the line, so it may contain spaces. A record that cannot be opened
    // reads as empty.
    for (std::string hash, name; lines >> mark >> hash >> std::ws && std::getline(lines, name);)
        read.push_back({mark, hash, name});
    return read;
}

/// Marks a result as asked for, which keeps it from being pruned.
void touch(const fs::path& path) {
    std::error_code ignored;
    fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
}

bool isOlderThan(const fs::directory_entry& entry, fs::file_time_type time) {
    std::error_code error;
    const fs::file_time_type written = entry.last_write_time(error);
    // An entry whose time cannot be read counts as new, so it is kept.
    return !error && written < time;
}

} // namespace

BakeCache::BakeCache(fs::path folder, fs::path contentFolder)
    : _records(folder / "records"), _files(folder / "files"), _contentFolder(std::move(contentFolder)) {
    fs::create_directories(_records);
}

std::vector<BakedFile> BakeCache::outputsOf(const std::string& key, const SourceFile& source,
                                            const std::function<void(BakeJob&)>& run) const {
    const fs::path record = _records / contentHash(key);
    // Taken before the look-up and held until the result is stored, so whoever waited finds the
    // finished record. If the step throws, no record is written and the next call runs it again.
    const FileLock lock(record.string() + ".lock");
    if (auto known = recall(record)) {
        touch(record);
        for (const BakedFile& file : *known) touch(_files / file.hash);
        return std::move(*known);
    }
    BakeJob job(source, _contentFolder);
    run(job);
    return remember(record, job);
}

std::string BakeCache::bytesOf(const BakedFile& file) const {
    return readWholeFile(_files / file.hash);
}

void BakeCache::prune(std::chrono::hours unused) const {
    const fs::file_time_type before = fs::file_time_type::clock::now() - unused;
    std::set<std::string> held;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(_records)) {
        const fs::path& record = entry.path();
        // Records are named by a bare hash; an extension marks a lock file.
        if (record.has_extension() || record.filename().string().starts_with('.')) continue;
        if (isOlderThan(entry, before)) {
            fs::remove(record, ignored);
            fs::remove(record.string() + ".lock", ignored);
            continue;
        }
        // Outputs are shared by content, so a file stays while at least one surviving record lists
        // it.
        for (RecordLine& line : readRecord(record))
            if (line.mark != inputMark) held.insert(std::move(line.hash));
    }
    // The constructor creates only the folder of records, so this one may not exist yet.
    if (!fs::is_directory(_files)) return;
    // A file that another checkout has only just written is new, and so survives until its record is written too.
    for (const fs::directory_entry& entry : fs::directory_iterator(_files)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with('.') && !held.contains(name) && isOlderThan(entry, before)) fs::remove(entry, ignored);
    }
}

std::optional<std::vector<BakedFile>> BakeCache::recall(const fs::path& record) const {
    if (!fs::exists(record)) return std::nullopt;
    std::vector<BakedFile> outputs;
    for (RecordLine& line : readRecord(record)) {
        // One changed input or one lost output discards the whole record, and the step runs again.
        if (line.mark == inputMark ? hashOfInput(line.name) != line.hash : !fs::exists(_files / line.hash))
            return std::nullopt;
        if (line.mark != inputMark) outputs.push_back({BakeOutput::Area(line.mark), line.hash, std::move(line.name)});
    }
    return outputs;
}

std::vector<BakedFile> BakeCache::remember(const fs::path& record, const BakeJob& job) const {
    std::string lines;
    for (const std::string& name : job.extraInputs())
        lines += fmt::format("{} {} {}\n", inputMark, hashOfInput(name), name);
    std::vector<BakedFile> outputs;
    for (const BakeOutput& output : job.outputs()) {
        const BakedFile& baked = outputs.emplace_back(output.area, contentHash(output.bytes), output.file);
        replaceFile(_files / baked.hash, output.bytes);
        lines += fmt::format("{} {} {}\n", char(baked.area), baked.hash, baked.file);
    }
    // Written last, so that a run cut short leaves no new record pointing at files that were not
    // stored.
    replaceFile(record, lines);
    return outputs;
}

std::string BakeCache::hashOfInput(const std::string& name) const {
    const fs::path path = _contentFolder / name;
    // An absent input gets a fixed mark instead of a hash, so the record holds until the file
    // appears. An absolute name replaces the content folder when the two are joined.
    return fs::exists(path) ? contentHash(readWholeFile(path)) : "missing";
}

} // namespace tidelark
