/*
 * Switches the music and the ambient loops in response to the game's fishing and diving events.
 * The start registers the handlers, stops earlier music, then plays the location's music and the
 * loop that suits the current view. Casting and hooking change the music, and losing, landing or
 * releasing a fish brings it back. The two loop handles record which ambience is running, and the
 * helpers that start and stop loops keep them up to date.
 */
#include "gameplay/ambience/location_scene_audio.h"

#include "core/events/event_hub.h"
#include "core/sound/sound_manager.h"
#include "engine/describe/describe.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/scene/underwater_transition_done_event.h"

namespace tidelark {

DESCRIBE(LocationSceneAudio, Component) {
    FIELDS(musicLoop, ambientLoop, underwaterLoop, reelPreLoop, reelLoop);
}

namespace {

constexpr float musicFade = 0.25f;
constexpr float divingFade = 1;

void playMusic(const Ref<AudioClip>& clip) {
    // A missing clip leaves the music that is playing as it is.
    if (const auto sound = SoundManager::instance(); sound && clip) sound->playMusic(clip, musicFade);
}

void startLoop(Handle<AudioSource>& loop, const Ref<AudioClip>& clip) {
    // A loop whose handle is set is not started again, so a repeated event cannot layer the same
    // ambience twice.
    if (const auto sound = SoundManager::instance(); sound && clip && !loop) loop = sound->loopSfx(clip);
}

void stopLoop(Handle<AudioSource>& loop, float fadeTime = 0) {
    if (const auto sound = SoundManager::instance(); sound && loop) sound->stopLoopingSfx(loop, fadeTime);
    // Cleared in any case, because startLoop refuses a handle that is still set.
    loop = {};
}

} // namespace

bool LocationSceneAudio::isUnderWater() {
    const auto game = FishingGameManager::instance();
    return game && game->GetCurrentEnvironmentState() == EnvironmentState::UNDERWATER;
}

void LocationSceneAudio::onStart() {
    registerEvents();
    if (const auto sound = SoundManager::instance()) sound->stopMusic();
    startMusicLoop();
    if (isUnderWater()) startLoop(loopingUnderWaterAmbientSfx, underwaterLoop);
    else startLoop(loopingAmbientSfx, ambientLoop);
}

void LocationSceneAudio::onDestroy() {
    stopLoop(loopingUnderWaterAmbientSfx);
    stopLoop(loopingAmbientSfx);
    stopMusicLoop();
}

void LocationSceneAudio::registerEvents() {
    if (const auto game = FishingGameManager::instance()) {
        game->OnCastButtonPressed.connect(this, &LocationSceneAudio::onCast);
        game->OnFishHooked.connect(this, &LocationSceneAudio::onFishHooked);
        game->OnFishGotAway.connect(this, &LocationSceneAudio::startMusicLoop);
        game->OnFishOutOfWater.connect(this, &LocationSceneAudio::startMusicLoop);
        game->OnGoUnderWater.connect(this, &LocationSceneAudio::onGoUnderwater);
        game->OnLeaveUnderWater.connect(this, &LocationSceneAudio::onLeaveUnderWater);
        game->OnReleaseFishPress.connect(this, &LocationSceneAudio::startMusicLoop);
    }
    if (const auto hub = EventHub::instance())
        hub->subscribe<UnderwaterTransitionDoneEvent>(this, &LocationSceneAudio::handleTransitionDone);
}

void LocationSceneAudio::onCast() {
    // With no clip for the time before a bite, the music fades out instead.
    if (reelPreLoop) playMusic(reelPreLoop);
    else stopMusicLoop();
}

void LocationSceneAudio::onFishHooked() {
    playMusic(reelLoop);
}

void LocationSceneAudio::onGoUnderwater() {
    // The underwater loop does not start here but waits for the transition event, while this one
    // fades out over a second.
    stopLoop(loopingAmbientSfx, divingFade);
}

void LocationSceneAudio::handleTransitionDone() {
    // The event counts as a dive only if the game is under water when it arrives.
    if (!isUnderWater()) return;
    stopLoop(loopingAmbientSfx);
    startLoop(loopingUnderWaterAmbientSfx, underwaterLoop);
}

void LocationSceneAudio::onLeaveUnderWater() {
    stopLoop(loopingUnderWaterAmbientSfx);
    startLoop(loopingAmbientSfx, ambientLoop);
}

void LocationSceneAudio::startMusicLoop() {
    playMusic(musicLoop);
}

void LocationSceneAudio::stopMusicLoop() {
    if (const auto sound = SoundManager::instance(); sound && musicLoop) sound->stopMusic(musicFade);
}

} // namespace tidelark
