// The nodes of a glTF model, so that a template can name them and add to them.
#pragma once

#include "tools/content/templates/draft.h"

namespace tidelark {

/// Adds the nodes of the binary glTF file `glb` below `node`.
void addModelOutline(DraftNode& node, std::string_view glb, const Yaml& written);

} // namespace tidelark
