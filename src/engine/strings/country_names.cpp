/*
 * Translates an English country name in two lookups: a table of ICU's own English names gives the
 * region code, and ICU then writes that region in the culture's language. The table is built on
 * the first call that needs it and shared by later ones. A failure at either step falls back to
 * the given name, so the caller has something to show.
 */
#include "engine/strings/country_names.h"

#include "engine/strings/strings.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <map>

namespace tidelark {
namespace {

std::string utf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

/// Region codes by English name in lower case; built once, from the same data that then names them.
const std::map<std::string, std::string, std::less<>>& regionsByEnglishName() {
    static const auto regions = [] {
        std::map<std::string, std::string, std::less<>> result;
        for (const char* const* code = icu::Locale::getISOCountries(); *code; ++code) {
            icu::UnicodeString name;
            icu::Locale("", *code).getDisplayCountry(icu::Locale::getEnglish(), name);
            // The lookup lowers its argument in the same way, so "FRANCE" finds "france". If two
            // codes shared a name, the first would stay.
            result.emplace(toLower(utf8(name)), *code);
        }
        return result;
    }();
    return regions;
}

} // namespace

std::string countryName(std::string_view englishName, const Culture& culture) {
    // The invariant culture has an empty name, so it leaves here too.
    if (culture.name.empty() || culture.language == "en") return std::string(englishName);
    const auto& regions = regionsByEnglishName();
    const auto region = regions.find(toLower(englishName));
    if (region == regions.end()) return std::string(englishName);

    UErrorCode status = U_ZERO_ERROR;
    const auto language = icu::Locale::forLanguageTag(std::string(culture.name), status);
    if (U_FAILURE(status)) return std::string(englishName);
    icu::UnicodeString name;
    icu::Locale("", region->second.c_str()).getDisplayCountry(language, name);
    return name.isEmpty() ? std::string(englishName) : utf8(name);
}

} // namespace tidelark
