/*
 * Opens a zip file read-only, indexes its entries by lower-case name, and reads one whole entry
 * into memory at a time. The constructor checks every name, so a read only looks up the index. A
 * read that fails on an entry's bytes also sets a flag, which is never cleared.
 */
#include "engine/content/archive.h"

#include "engine/strings/strings.h"
#include "platform/errors.h"

#include <fmt/format.h>
#include <zip.h>

namespace tidelark {
namespace {

// This is 256 MiB. It is compared with the size the archive states, before that much memory is set
// aside.
constexpr uint64_t largestEntry = 256 << 20;

} // namespace

Archive::Archive(const Path& file)
    : _file(file), _zip(zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr), zip_discard) {
    if (!_zip) throw IoError(fmt::format("{} is missing or is not a whole zip file", file.string()));
    const auto count = uint64_t(zip_get_num_entries(_zip.get(), 0));
    for (uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(_zip.get(), index, 0);
        if (!name || !safeJoin("/archive", name))
            throw IoError(fmt::format("{} has an entry that leaves its root", file.string()));
        // Names that differ only in case share a key, and the last of them is the one read; _names
        // keeps them all.
        _indexByLowerName[toLower(_names.emplace_back(name))] = index;
    }
}

bool Archive::contains(std::string_view name) const {
    return _indexByLowerName.contains(toLower(name));
}

std::string Archive::read(std::string_view name) const {
    const auto failure = [&](std::string_view problem) {
        return IoError(fmt::format("{} in {} is {}", name, _file.string(), problem));
    };
    const auto found = _indexByLowerName.find(toLower(name));
    zip_stat_t facts;
    if (found == _indexByLowerName.end() || zip_stat_index(_zip.get(), found->second, 0, &facts) != 0)
        throw failure("missing");
    if (facts.size > largestEntry) throw failure("too large");

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(_zip.get(), found->second, 0),
                                                                  zip_fclose);
    std::string bytes(facts.size, '\0');
    // The checksum is compared only when a read meets the end.
    char beyond = 0;
    // Asking for one byte more must give 0. An entry longer than its stated size fails here too.
    if (!entry || zip_fread(entry.get(), bytes.data(), bytes.size()) != zip_int64_t(bytes.size()) ||
        zip_fread(entry.get(), &beyond, 1) != 0) {
        _provedDamaged = true;
        throw failure("damaged");
    }
    return bytes;
}

} // namespace tidelark
