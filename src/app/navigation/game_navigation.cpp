/*
 * Registers the getter of the game's navigation during static initialization; the object is made
 * on the first call.
 */
#include "app/navigation/game_navigation.h"

namespace tidelark {
namespace {

Navigation& gameNavigation() {
    static auto* const navigation = new GameNavigation;
    return *navigation;
}

[[maybe_unused]] const bool provided = (provideNavigation(&gameNavigation), true);

} // namespace
} // namespace tidelark
