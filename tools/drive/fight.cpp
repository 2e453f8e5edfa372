/*
 * Plays the reel fight by reading the meter at intervals and pressing or releasing the button to
 * match, with the game running in between.
 */
#include "tools/drive/fight.h"

#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/reel_state.h"
#include "screens/fishing/reel/reel_hud_interface.h"
#include "tools/drive/finger.h"

namespace tidelark {

bool isFighting() {
    return is<ReelState>(GameStateManager::currentGameState());
}

void playFight(Journey& journey, Vector2 reelButton, double seconds) {
    // A good player looks at the meter about this often.
    constexpr double glanceSeconds = 0.2;

    Finger finger(journey);
    const auto meter = findComponent<ReelHUDInterface>();
    for (double played = 0; played < seconds && meter && isFighting(); played += glanceSeconds) {
        // With a sweet spot from 0.4 to 0.6, the button is held at 0.45 and let go at 0.5.
        const bool slack = meter->tension() < (meter->sweetSpotStart() + meter->sweetSpotEnd()) / 2;
        if (slack && !finger.isDown()) finger.press(reelButton);
        else if (!slack && finger.isDown()) finger.release();
        journey.runFor(glanceSeconds);
    }
    // The fight or the time can end during a hold.
    if (finger.isDown()) finger.release();
}

} // namespace tidelark
