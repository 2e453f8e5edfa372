/*
 * Keeps one function pointer, null until provideGameScreens sets it, and calls it anew for each
 * gameScreens() request.
 */
#include "gameplay/game_screens.h"

#include "engine/object/lifetime.h"

namespace tidelark {
namespace {

GameScreens& (*provided)() = nullptr;

} // namespace

GameScreens& gameScreens() {
    if (!provided) throwNullReference(__PRETTY_FUNCTION__);
    return provided();
}

void provideGameScreens(GameScreens& (*provider)()) {
    provided = provider;
}

} // namespace tidelark
