#include "platform/phone/desktop.h"

#include <SDL.h>

namespace tidelark {

bool isOnDesktop() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace tidelark
