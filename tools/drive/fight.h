// Playing the reel fight by touch.
#pragma once

#include "tools/drive/journey.h"

namespace tidelark {

bool isFighting();
/// Holds the button while the cursor is left of the sweet spot's middle, until the fight ends or the time is up.
void playFight(Journey& journey, Vector2 reelButton, double seconds);

} // namespace tidelark
