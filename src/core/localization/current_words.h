// Words that fill a text's placeholders, kept while the language they were built in stays.
#pragma once

#include "core/localization/loc_manager.h"
#include "core/localization/translate.h"

#include <optional>
#include <string>

namespace tidelark {

/// `words` while they are of the current language and its table, else built anew by `build`.
template <class Build>
const Replacements& currentWords(std::optional<Replacements>& words, std::string& stamp, Build&& build) {
    if (words && stamp == localizationStamp()) return *words;
    // Marked current only once built: words that fail to build are built again on the next ask.
    words.emplace(build());
    stamp = localizationStamp();
    return *words;
}

} // namespace tidelark
