// Shows a pack's picture on a tile. Its path is made from the server's text, so it is checked first.
#pragma once

#include "engine/async/cancellation.h"

#include <string>
#include <string_view>

namespace tidelark {

class WebImage;

/// Relative, and never climbing out of the folder it starts in.
bool staysInResources(std::string_view path);

/// A picture that is missing, or lies outside the game's resources, shows as the image's default.
void loadPackImage(WebImage& image, std::string path, const CancellationToken& token);

} // namespace tidelark
