/*
 * Brings the output folder in line with what one run produces. The constructor loads the bundle
 * claims and the last run's hashes, put writes the files that differ from them, and finish deletes
 * leftovers and saves the new list. finish has to come after the last put, since it takes a file
 * that was not put for one no longer made.
 */
#include "tools/common/output_tree.h"

#include "tools/common/disk.h"
#include "tools/common/source_file.h"

#include <fmt/format.h>

#include <fstream>

namespace tidelark {
namespace fs = std::filesystem;

OutputTree::OutputTree(const fs::path& contentFolder, fs::path outputFolder, std::string_view owner)
    : _folder(std::move(outputFolder)), _ledger(_folder / fmt::format(".{}.files", owner)) {
    if (const SourceFile bundles{contentFolder / "bundles.yaml"}; fs::exists(bundles.location)) {
        for (const Yaml& bundle : bundles.readYaml())
            for (const Yaml& prefix : bundle) _claims.push_back({prefix.text(), bundle.key});
    }
    fs::create_directories(_folder);
    std::ifstream ledger(_ledger);
    // The path is the rest of the line, so it may hold spaces. A later line overrides an earlier
    // one: the "-" that put appends before writing matches no hash, so after a broken run the file
    // is written again.
    for (std::string hash, file; ledger >> hash >> std::ws && std::getline(ledger, file);) _previousHashes[file] = hash;
}

std::string OutputTree::placeOfResource(const std::string& file) const {
    // The first matching claim wins, in the order of bundles.yaml. With "fish/" claimed by "sea",
    // "fish/cod.png" goes to "bundled/sea/fish/cod.png".
    for (const Claim& claim : _claims)
        if (file.starts_with(claim.prefix)) return fmt::format("bundled/{}/{}", claim.bundle, file);
    return "resources/" + file;
}

void OutputTree::put(const std::string& file, const std::string& origin, const std::string& hash,
                     const std::function<std::string()>& bytes) {
    if (const auto [entry, added] = _entries.try_emplace(file, hash, origin); !added)
        throw SourceError(fmt::format("{}: makes {}, and so does {}", origin, file, entry->second.origin));
    const auto previous = _previousHashes.find(file);
    if (previous != _previousHashes.end() && previous->second == hash && fs::exists(_folder / file)) return;
    // Noted first, so that a run which fails half-way never leaves the list vouching for an older file.
    std::ofstream(_ledger, std::ios::app) << "- " << file << '\n';
    replaceFile(_folder / file, bytes());
}

void OutputTree::put(const std::string& file, const std::string& origin, const std::string& bytes) {
    put(file, origin, contentHash(bytes), [&] { return bytes; });
}

void OutputTree::finish() {
    for (const auto& [file, hash] : _previousHashes)
        if (!_entries.contains(file)) fs::remove(_folder / file);
    std::string ledger;
    for (const auto& [file, entry] : _entries) ledger += fmt::format("{} {}\n", entry.hash, file);
    replaceFile(_ledger, ledger);
}

} // namespace tidelark
