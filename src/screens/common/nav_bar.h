// The navigation bar as the other features see it: a screen among the others, whose depth and showing they compare
// with their own. What it opens, the bar's own feature knows.
#pragma once

#include "engine/object/object.h"

namespace tidelark {

class UISimpleSceneController;

/// Empty while there is no bar.
Handle<UISimpleSceneController> navBarScreen();

} // namespace tidelark
