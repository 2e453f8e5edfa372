// Steps for journeys that play more than one game.
#include "tools/drive/step.h"

namespace tidelark {
namespace {

void switchGame(Journey& journey, const Arguments& arguments) {
    journey.switchTo(arguments[0]);
}
const Step as("as NAME", "Later steps touch this game, a new one with its own account at first; the first is me.",
              switchGame);

} // namespace
} // namespace tidelark
