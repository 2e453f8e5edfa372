// A zip file, read entry by entry. Nothing is ever unpacked to disk.
#pragma once

#include "platform/files.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct zip;

namespace tidelark {

class Archive {
public:
    /// Throws IoError for a file that is missing or damaged, or that has an entry whose name leaves its root.
    explicit Archive(const Path& file);

    /// In the archive's order.
    const std::vector<std::string>& names() const { return _names; }
    /// Letter case does not count in names.
    bool contains(std::string_view name) const;
    /// Throws IoError for an entry that is missing, damaged or unreasonably large.
    std::string read(std::string_view name) const;
    /// Whether a read has met a damaged entry. Opening the file checks only its list of entries.
    bool provedDamaged() const { return _provedDamaged; }

private:
    Path _file;
    std::unique_ptr<zip, void (*)(zip*)> _zip;
    std::vector<std::string> _names;
    std::map<std::string, uint64_t> _indexByLowerName;
    mutable bool _provedDamaged = false;
};

} // namespace tidelark
