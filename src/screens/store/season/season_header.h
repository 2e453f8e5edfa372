// The season's header picture and logo, which the menu's widget and the pass both show.
#pragma once

#include "engine/async/promise.h"

#include <string>

namespace tidelark {

class WebImage;
struct RewardSeasonConfig;

/// The addresses of the header pictures that are shown.
struct SeasonHeaderShown {
    std::string header, logo;
};

/// Loads the config's header picture and logo side by side, each only when it is not the one shown, and gives back
/// what is shown once both settle. A picture that fails keeps the one before; no config shows nothing new.
Task<SeasonHeaderShown> showSeasonHeader(Ref<RewardSeasonConfig> config, Handle<WebImage> header, Handle<WebImage> logo,
                                         SeasonHeaderShown shown);

} // namespace tidelark
