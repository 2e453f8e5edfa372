/*
 * Collects text entries by key, checks them as they are added, and reads one language at a time
 * back out. An entry is either a single text for all languages or a map with a text for each,
 * whose placeholders must match the English ones. Entries are stored as YAML, so that a duplicate
 * can name the place of the first.
 */
#include "tools/content/texts/text_tables.h"

#include <fmt/ranges.h>

#include <set>

namespace tidelark {
namespace {

/// "{amount}", "{0}" and "{0:N0}", with their braces.
std::set<std::string> placeholdersOf(const std::string& text) {
    // A set, so a translation may reorder or repeat placeholders.
    std::set<std::string> placeholders;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
        placeholders.insert(text.substr(open, text.find('}', open) - open + 1));
    return placeholders;
}

void checkEntry(const Yaml& entry) {
    // One shared text has no translations to compare.
    if (entry.isScalar()) return;
    const std::vector<std::string> languages(TextTables::LANGUAGES.begin(), TextTables::LANGUAGES.end());
    for (const Yaml& text : entry) {
        if (text.isNull()) text.fail(fmt::format("'{}' has no text; a text with a comma needs quotes", text.key));
        if (!text.isScalar()) text.fail("a text that starts with a brace or a bracket needs quotes");
        if (std::ranges::find(languages, text.key) == languages.end())
            text.failUnknown("language", text.key, languages);
    }
    // The loop above refuses unknown languages, this one missing ones. English comes first in
    // LANGUAGES, so its absence is reported before the others are compared with it.
    for (const std::string& language : languages) {
        const Yaml* text = entry.find(language);
        if (!text) entry.fail(fmt::format("'{}' lacks the language {}", entry.key, language));
        const auto expected = placeholdersOf(entry["en"].text()), found = placeholdersOf(text->text());
        if (found != expected)
            text->fail(fmt::format("'{}' has the placeholders [{}] in {} but [{}] in en", entry.key,
                                   fmt::join(found, " "), language, fmt::join(expected, " ")));
    }
}

} // namespace

void TextTables::add(const Yaml& file, ContentProblems& problems) {
    for (const Yaml& entry : file) {
        problems.guard([&] {
            // The first entry of a key stays, even when checkEntry then refuses it, so later
            // duplicates are still noticed.
            const auto [first, added] = _entries.try_emplace(entry.key, entry);
            if (!added) entry.fail(fmt::format("'{}' is also at {}", entry.key, first->second.place()));
            checkEntry(entry);
        });
    }
}

// In sorted order, as the map keeps them.
std::vector<std::string> TextTables::keys() const {
    std::vector<std::string> keys;
    keys.reserve(_entries.size());
    for (const auto& [key, entry] : _entries) keys.push_back(key);
    return keys;
}

Json TextTables::tableOf(std::string_view language) const {
    Json::Members table;
    for (const auto& [key, entry] : _entries) table.emplace_back(key, (entry.isMap() ? entry[language] : entry).scalar);
    return Json::object(std::move(table));
}

} // namespace tidelark
