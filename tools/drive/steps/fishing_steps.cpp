// Playing the reel fight by touch.
#include "gameplay/screens/reel/reel_hud_interface.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/got_away_state.h"
#include "gameplay/states/reel_state.h"
#include "tools/drive/finger.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace {

/// A good player looks at the meter about this often.
constexpr double glanceSeconds = 0.2;

bool isFighting() {
    return is<ReelState>(GameStateManager::currentGameState());
}

/// Holds the button while the cursor is left of the sweet spot's middle, for as long as the fight lasts.
void fight(Journey& journey, double seconds) {
    Finger finger(journey);
    const Vector2 button = finger.waitToReach("ReelButton");
    const auto meter = findComponent<ReelHUDInterface>();
    for (double played = 0; played < seconds && isFighting(); played += glanceSeconds) {
        const bool slack = meter->tension() < (meter->sweetSpotStart() + meter->sweetSpotEnd()) / 2;
        if (slack && !finger.isDown()) finger.press(button);
        else if (!slack && finger.isDown()) finger.release();
        journey.runFor(glanceSeconds);
    }
    if (finger.isDown()) finger.release();
}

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
