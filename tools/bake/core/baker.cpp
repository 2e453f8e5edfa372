/*
 * Bakes a content folder in three stages: gather, make, install. Gathering pairs each source that
 * a step takes with the hash of that step's code, worker threads then fill in the outputs or the
 * error of each `Work`, and one thread installs the outputs in the order of gathering. Sprites
 * meant for the atlases are held back until the sources are installed, then packed through the
 * same cache. The output tree is finished and the cache pruned only when no source failed.
 */
#include "tools/bake/core/baker.h"

#include "tools/bake/core/bake_cache.h"
#include "tools/bake/pictures/atlas.h"
#include "tools/common/disk.h"
#include "tools/common/output_tree.h"

#include <fmt/format.h>

#include <atomic>
#include <map>
#include <thread>

namespace tidelark {
namespace fs = std::filesystem;

namespace {

// A worker writes only to the `Work` whose index it has drawn, so the elements need no lock.
// `outputs` stays empty when `error` is set.
struct Work {
    SourceFile source;
    const BakeStep::Definition* step;
    std::string codeHash;
    std::vector<BakedFile> outputs;
    std::string error;
};

class Baker {
public:
    explicit Baker(const BakeFolders& folders)
        : _folders(folders), _cache(folders.cache, folders.source), _tree(folders.source, folders.output, "bake") {}

    std::vector<std::string> run() {
        // `hashOfCode` fills `_codeHashes` without a lock, so the hashes are taken here, before
        // the threads start.
        for (const SourceFile& source : sourceFilesIn(_folders.source))
            if (const auto* step = BakeStep::takerOf(source)) _work.push_back({source, step, hashOfCode(step->code)});
        runInParallel();

        std::vector<std::string> errors;
        for (const Work& work : _work) {
            if (!work.error.empty()) errors.push_back(work.error);
            for (const BakedFile& file : work.outputs) install(file, work.source.name);
        }
        installAtlases();
        if (errors.empty()) {
            _tree.finish();
            // Other checkouts share the cache, so what this one no longer makes may still be theirs for a while.
            _cache.prune(std::chrono::days(14));
        }
        return errors;
    }

private:
    // The result goes into the cache key, so a change to a file that a step names as its code
    // makes the step run again. Hashes are kept by place, because many sources share a step.
    std::string hashOfCode(const std::vector<std::string>& places) {
        std::string hashes;
        for (const std::string& place : places) {
            std::string& known = _codeHashes[place];
            if (known.empty()) {
                const fs::path path = _folders.project / place;
                for (const fs::path& file : fs::is_directory(path) ? filesBelow(path) : std::vector{path})
                    known += contentHash(readWholeFile(file));
            }
            hashes += known;
        }
        return contentHash(hashes);
    }

    // The counter gives out each index once: with two threads and three sources, the draws 0, 1
    // and 2 are work, and 3 and 4 end the threads. The threads join when `threads` goes out of
    // scope, so `run` may read `_work` afterwards. `next` is declared first so that it outlives
    // them.
    void runInParallel() {
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& thread : threads) {
            thread = std::jthread([&] {
                for (size_t index = next++; index < _work.size(); index = next++) perform(_work[index]);
            });
        }
    }

    void perform(Work& work) const {
        // An exception that left a thread's function would end the whole program, so a failure
        // becomes the message of its source.
        try {
            // The name is in the key because steps derive output paths from it: two files with
            // equal text must not share results.
            const std::string key = fmt::format("{} {}\n{}", work.codeHash, work.source.name, work.source.read());
            work.outputs = _cache.outputsOf(key, work.source, work.step->run);
        } catch (const SourceError& error) {
            work.error = error.what();
        } catch (const std::exception& error) {
            work.error = fmt::format("{}: {}", work.source.location.string(), error.what());
        }
    }

    void install(const BakedFile& baked, const std::string& origin) {
        switch (baked.area) {
        case BakeOutput::Area::Resource: return copy(baked, _tree.placeOfResource(baked.file), origin);
        case BakeOutput::Area::ServerData: return copy(baked, "data/" + baked.file, origin);
        case BakeOutput::Area::Hosted: return copy(baked, "host/" + baked.file, origin);
        case BakeOutput::Area::Atlas:
            // `try_emplace` keeps the first owner of a name, so the message can tell both sources.
            if (const auto [other, added] = _spriteOrigins.try_emplace(baked.file, origin); !added)
                throw SourceError(fmt::format("{}: sprite '{}' is also in {}", origin, baked.file, other->second));
            _sprites.push_back(baked);
        }
    }

    void copy(const BakedFile& baked, const std::string& file, const std::string& origin) {
        _tree.put(file, origin, baked.hash, [&] { return _cache.bytesOf(baked); });
    }

    void installAtlases() {
        // Named after the output folder, so that the pages of the test content do not hide the game's.
        const std::string name = "Atlases/" + _folders.output.filename().string();
        std::string key = hashOfCode({"tools/bake/pictures"}) + name;
        // The order of the sprites counts too. It follows `_work`, not the order in which threads
        // finished. One changed sprite gives a new key, and all pages are packed again.
        for (const BakedFile& sprite : _sprites) key += sprite.hash + sprite.file;
        const auto pack = [&](BakeJob& job) {
            std::vector<AtlasSprite> sprites;
            sprites.reserve(_sprites.size());
            for (const BakedFile& sprite : _sprites)
                sprites.push_back(AtlasSprite::decode(sprite.file, _cache.bytesOf(sprite)));
            packAtlases(job, name, std::move(sprites));
        };
        for (const BakedFile& file : _cache.outputsOf(key, {}, pack)) copy(file, "resources/" + file.file, "the atlas");
    }

    BakeFolders _folders;
    BakeCache _cache;
    OutputTree _tree;
    std::vector<Work> _work;
    std::map<std::string, std::string> _codeHashes;
    std::vector<BakedFile> _sprites;
    std::map<std::string, std::string> _spriteOrigins;
};

} // namespace

std::vector<std::string> bake(const BakeFolders& folders) {
    return Baker(folders).run();
}

} // namespace tidelark
