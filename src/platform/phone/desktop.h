// What the desktop forms of the phone's facilities share.
#pragma once

namespace tidelark {

/// Whether the game has a window. Without one (tests, journeys) the facilities leave the user's desktop alone.
bool isOnDesktop();

} // namespace tidelark
