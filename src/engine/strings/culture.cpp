/*
 * Keeps a constant table of cultures and one pointer to the current one. find hands out entries of
 * that table, and setCurrent stores the address that current then follows. The pointer is atomic,
 * so a thread can read it while another switches.
 */
#include "engine/strings/culture.h"

#include <atomic>

namespace tidelark {
namespace {

// The blanks are no-break spaces, so that a number never wraps.
constexpr Culture cultures[] = {
    {"en", "en-US", ".", ",", "%", "M/d/yyyy"},
    {"fr", "fr-FR", ",", "\u00A0", "\u00A0%", "dd/MM/yyyy", "\u00A0k", "\u00A0M", "\u00A0Md"},
    {"it", "it-IT", ",", ".", "%", "dd/MM/yyyy", "\u00A0mila", "\u00A0Mln", "\u00A0Mrd"},
    {"de", "de-DE", ",", ".", "\u00A0%", "dd.MM.yyyy", "\u00A0Tsd.", "\u00A0Mio.", "\u00A0Mrd."},
    {"es", "es-ES", ",", ".", "\u00A0%", "dd/MM/yyyy", "\u00A0mil", "\u00A0M", "\u00A0mil\u00A0M"},
    {"br", "pt-BR", ",", ".", "%", "dd/MM/yyyy", "\u00A0mil", "\u00A0mi", "\u00A0bi"},
    {"uk", "uk-UA", ",", "\u00A0", "%", "dd.MM.yyyy", "\u00A0тис.", "\u00A0млн", "\u00A0млрд"},
    {"pl", "pl-PL", ",", "\u00A0", "%", "dd.MM.yyyy", "\u00A0tys.", "\u00A0mln", "\u00A0mld"},
};

// Process-wide: every game of the process speaks the one language.
std::atomic<const Culture*> currentCulture = &cultures[0];

} // namespace

const Culture& Culture::invariant() {
    // No table entry has an empty language or name, so find never returns this one.
    static constexpr Culture culture{"", "", ".", ",", " %", "MM/dd/yyyy"};
    return culture;
}

const Culture* Culture::find(std::string_view code) {
    for (const Culture& culture : cultures) {
        // The match is exact: "br" and "pt-BR" find the same entry, "pt" finds none.
        if (code == culture.language || code == culture.name) return &culture;
    }
    return nullptr;
}

const Culture& Culture::current() {
    return *currentCulture;
}

void Culture::setCurrent(const Culture& culture) {
    // Only the address is kept, so the culture must live for as long as it may be current.
    currentCulture = &culture;
}

} // namespace tidelark
