// The texts of every feature, gathered into one table per language.
#pragma once

#include "engine/json/json.h"
#include "tools/content/content_problems.h"

#include <array>
#include <map>

namespace tidelark {

class TextTables {
public:
    static constexpr std::array<std::string_view, 8> LANGUAGES{"en", "fr", "it", "de", "es", "br", "uk", "pl"};

    /// `file` maps each key to its eight texts, or to one text that all languages share.
    void add(const Yaml& file, ContentProblems& problems);

    bool contains(const std::string& key) const { return _entries.contains(key); }
    std::vector<std::string> keys() const;
    Json tableOf(std::string_view language) const;

private:
    std::map<std::string, Yaml> _entries;
};

} // namespace tidelark
