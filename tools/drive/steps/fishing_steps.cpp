// Playing the reel fight by touch.
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/got_away_state.h"
#include "tools/drive/fight.h"
#include "tools/drive/finger.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace {

// Waits until the reel button can be touched, then hands that same finger to the fight, which
// plays for at most the given seconds.
void fight(Journey& journey, double seconds) {
    playFight(journey, Finger(journey).waitToReach("ReelButton"), seconds);
}

// Returning from the fight proves nothing by itself: time may have run out with the fish still on,
// or the line may have broken. Both are ruled out before the step passes.
void landFish(Journey& journey, const Arguments&) {
    fight(journey, journey.timeLimit);
    if (isFighting()) fail("the fish has not tired");
    if (is<GotAwayState>(GameStateManager::currentGameState())) fail("the line broke");
}
const Step land("land fish", "Plays the fight by touch, as a good player would, until the fish gives up.", landFish);

const Step reel("reel SECONDS", "Plays the fight well, for that long.",
                [](Journey& journey, const Arguments& arguments) { fight(journey, arguments.number(0)); });

} // namespace
} // namespace tidelark
