/*
 * Plays single sounds when the game state changes or the manager raises a notice, and runs two
 * loops during the fight. The single sounds hang on connections made in onStart, while the loops
 * are polled in onUpdate from the current state and the line tension. A loop's handle doubles as
 * its on/off flag.
 */
#include "gameplay/scene/fishing_sounds.h"

#include "core/sound/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/describe/describe.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/got_away_state.h"
#include "gameplay/states/reel_state.h"
#include "gameplay/states/set_hook_state.h"

namespace tidelark {

DESCRIBE(FishingSounds, Component) {
    FIELDS(cast, splash, bite, strike, lineBreak, gotAway, leaveWater, fanfare, reelLoop, strainLoop, strainTension);
    METHODS(playSplash);
}

namespace {

constexpr float loopFadeSeconds = 0.1f;
constexpr float slackReelPitch = 0.8f, tautReelPitch = 1.3f;

} // namespace

void FishingSounds::onStart() {
    GameStateManager::OnGameStateChanged.connect(this, &FishingSounds::handleStateChanged);
    const auto game = FishingGameManager::instance();
    if (!game) return;
    game->OnLureCast.connect(this, [this] { play(cast); });
    game->OnCastTargetHit.connect(this, [this](Vector3, bool isSonar) {
        if (!isSonar) playSplash();
    });
    game->OnFishStateChange.connect(this, [this](FishBehaviour::FishState state) {
        if (state == FishBehaviour::FishState::biting) play(bite);
    });
    game->OnFishOutOfWater.connect(this, [this] {
        play(leaveWater);
        play(fanfare);
    });
}

void FishingSounds::handleStateChanged(const Handle<GameState>& fromState, const Handle<GameState>& toState) const {
    if (is<SetHookState>(toState)) play(strike);
    // A fish lost straight from the reel state sounds as a broken line; from any other state, as
    // an escape.
    if (is<GotAwayState>(toState)) play(is<ReelState>(fromState) ? lineBreak : gotAway);
}

void FishingSounds::onUpdate() {
    const auto game = FishingGameManager::instance();
    const bool fighting = game && is<ReelState>(GameStateManager::currentGameState());
    setLooping(_reel, reelLoop, fighting);
    setLooping(_strain, strainLoop, fighting && game->lineTension > strainTension);
    // Tension 0 gives pitch 0.8, 0.5 gives 1.05 and 1 gives 1.3.
    if (_reel) _reel->settings.pitch = lerp(slackReelPitch, tautReelPitch, game->lineTension);
}

// onUpdate does not run while the component is disabled, so it could not stop a loop that is still
// playing.
void FishingSounds::onDisable() {
    setLooping(_reel, reelLoop, false);
    setLooping(_strain, strainLoop, false);
}

void FishingSounds::play(const Ref<AudioClip>& clip) {
    if (const auto sound = SoundManager::instance()) sound->playSfx(clip);
}

// Can be called every frame: it acts only when the wanted state differs from what the handle says.
// Stopping empties the handle, so the next start asks for a new source.
void FishingSounds::setLooping(Handle<AudioSource>& source, const Ref<AudioClip>& clip, bool on) {
    const auto sound = SoundManager::instance();
    if (!sound || on == bool(source)) return;
    if (on) source = sound->loopSfx(clip, loopFadeSeconds);
    else sound->stopLoopingSfx(std::exchange(source, {}), loopFadeSeconds);
}

} // namespace tidelark
