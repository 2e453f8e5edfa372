#include "tools/bake/core/bake_cache.h"

#include "tools/common/disk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>

namespace tidelark {
namespace fs = std::filesystem;

namespace {

/// A record has a line "<area> <hash> <file>" for each output, and one with this mark for each extra input.
constexpr char inputMark = '<';

/// Makes a second checkout wait for a result that the first is already working on.
class FileLock {
public:
    explicit FileLock(const fs::path& path) : _descriptor(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
        flock(_descriptor, LOCK_EX);
    }
    FileLock(const FileLock&) = delete;
    ~FileLock() { close(_descriptor); }

private:
    int _descriptor;
};

} // namespace

BakeCache::BakeCache(fs::path folder, fs::path contentFolder)
    : _records(folder / "records"), _files(folder / "files"), _contentFolder(std::move(contentFolder)) {
    fs::create_directories(_records);
}

std::vector<BakedFile> BakeCache::outputsOf(const std::string& key, const SourceFile& source,
                                            const std::function<void(BakeJob&)>& run) const {
    const fs::path record = _records / contentHash(key);
    const FileLock lock(record.string() + ".lock");
    if (auto known = recall(record)) return std::move(*known);
    BakeJob job(source, _contentFolder);
    run(job);
    return remember(record, job);
}

std::string BakeCache::bytesOf(const BakedFile& file) const {
    return readWholeFile(_files / file.hash);
}

std::optional<std::vector<BakedFile>> BakeCache::recall(const fs::path& record) const {
    std::ifstream lines(record);
    if (!lines) return std::nullopt;
    std::vector<BakedFile> outputs;
    char mark = 0;
    for (std::string hash, name; lines >> mark >> hash >> std::ws && std::getline(lines, name);) {
        if (mark == inputMark ? hashOfInput(name) != hash : !fs::exists(_files / hash)) return std::nullopt;
        if (mark != inputMark) outputs.push_back({BakeOutput::Area(mark), hash, name});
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
    replaceFile(record, lines);
    return outputs;
}

std::string BakeCache::hashOfInput(const std::string& name) const {
    const fs::path path = _contentFolder / name;
    return fs::exists(path) ? contentHash(readWholeFile(path)) : "missing";
}

} // namespace tidelark
