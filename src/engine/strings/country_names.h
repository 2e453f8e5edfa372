// Country names in the player's language, for lists that the game ships in English.
#pragma once

#include "engine/strings/culture.h"

#include <string>
#include <string_view>

namespace tidelark {

/// The country that `englishName` names, as `culture`'s language writes it. The name comes back as given in English,
/// and when no country goes by it.
std::string countryName(std::string_view englishName, const Culture& culture = Culture::current());

} // namespace tidelark
