/*
 * Plays music on one source and effects on a fixed pool, both copied from templates at start. Each
 * volume is worked out from the stored switch and a temporary mute or duck state, then written to
 * the sources. A switched-off sound still plays, at volume zero, so it can be heard again once
 * switched on. Fades run as routines on the shared fader, and their handles are kept so that a
 * later call can stop them.
 */
#include "core/sound/sound_manager.h"

#include "core/tasks/auto_promise_timer.h"
#include "engine/async/waits.h"
#include "engine/audio/audio_clip.h"
#include "engine/describe/describe.h"
#include "engine/object/containers.h"
#include "engine/templates/instantiate.h"
#include "platform/preferences.h"

namespace tidelark {

DESCRIBE(SoundManager, Component) {
    FIELDS(sfxSourceTemplate, musicSourceTemplate, sfxOnVolumeLevelWhenDucked, loopingSfxOnVolumeLevelWhenDucked,
           sfxOnVolumeLevelWhenMuted);
}

namespace {

constexpr float musicOnVolumeLevel = 0.3f;
constexpr float sfxOnVolumeLevel = 1;
constexpr int poolSize = 10;
// These suffixes are part of the stored keys, such as "common.musicSetting", so changing one loses
// the players' saved choices.
constexpr std::string_view musicSuffix = "musicSetting";
constexpr std::string_view sfxSuffix = "sfxSetting";

std::string commonKeyOf(std::string_view suffix) {
    return fmt::format("common.{}", suffix);
}

void resetPlacement(Node& node) {
    node.setLocalPosition({});
    node.setLocalRotation({});
    node.setLocalScale(Vector3(1));
}

// Decides whether a one-shot takes over the place and settings of its source, and whether one clip
// may loop several times at once.
bool isPlaced(const SoundManager::Source& source) {
    return source->settings.spatialBlend > 0;
}

} // namespace

void SoundManager::onStart() {
    if (!sfxSourceTemplate || !musicSourceTemplate) return;
    const auto copy = [this](const Source& original) {
        const auto source = instantiate(original, node());
        resetPlacement(*source->node());
        source->node()->show();
        return source;
    };
    // The sources must exist before applyPreferences, which sets their volumes. A setUserId that
    // came earlier found none to change.
    musicSource = copy(musicSourceTemplate);
    while (sfxSources.size() < poolSize) sfxSources.push_back(copy(sfxSourceTemplate));
    applyPreferences();
}

void SoundManager::onDestroy() {
    // The fades hold handles to the sources and run on _fader, so they end before the rest is torn
    // down.
    _fader.stopAllRoutines();
    SceneObjectSingleton::onDestroy();
}

std::string SoundManager::keyOf(std::string_view suffix) const {
    return userId.empty() ? commonKeyOf(suffix) : fmt::format("{}.{}", userId, suffix);
}

// With nothing stored the switch counts as on.
bool SoundManager::isMusicOn() const {
    return preferences().getInt(keyOf(musicSuffix), 1) == 1;
}
bool SoundManager::isSfxOn() const {
    return preferences().getInt(keyOf(sfxSuffix), 1) == 1;
}

// Writes the common key too, so that the choice also applies before the next login. Without a user
// both keys are the same.
void SoundManager::storeSwitch(std::string_view suffix, bool on) {
    preferences().setInt(keyOf(suffix), on);
    preferences().setInt(commonKeyOf(suffix), on);
    preferences().save();
}

void SoundManager::setUserId(const std::string& id) {
    if (std::exchange(userId, id) != id) applyPreferences();
}

void SoundManager::applyPreferences() {
    setMusicVolume();
    setSfxVolumes(isSfxOn() ? sfxOnVolumeLevel : 0);
    // Copies the player's switches to the common keys. Without a user those were just read, and
    // there is nothing to copy.
    if (userId.empty()) return;
    preferences().setInt(commonKeyOf(musicSuffix), isMusicOn());
    preferences().setInt(commonKeyOf(sfxSuffix), isSfxOn());
}

void SoundManager::setMusicState(bool on) {
    storeSwitch(musicSuffix, on);
    // The player's choice overrides a temporary mute: music switched on during one is heard at
    // once.
    isMusicTemporarilyMuted = false;
    setMusicVolume();
}

void SoundManager::setSfxState(bool on) {
    storeSwitch(sfxSuffix, on);
    sfxVolumeState = SfxVolumeState::Normal;
    setSfxVolumes(sfxVolume());
}

// With both keys gone the switches read as on. Volumes are not touched here.
void SoundManager::resetUserSettings() {
    if (userId.empty()) return;
    for (const auto suffix : {musicSuffix, sfxSuffix}) {
        preferences().remove(keyOf(suffix));
        preferences().remove(commonKeyOf(suffix));
    }
    preferences().save();
}

float SoundManager::musicVolume() const {
    return isMusicOn() && !isMusicTemporarilyMuted ? musicOnVolumeLevel : 0;
}

float SoundManager::sfxVolume() const {
    if (!isSfxOn()) return 0;
    if (sfxVolumeState == SfxVolumeState::Ducked) return sfxOnVolumeLevelWhenDucked;
    return sfxVolumeState == SfxVolumeState::Muted ? sfxOnVolumeLevelWhenMuted : sfxOnVolumeLevel;
}

// Silencing a source also ends its fade-in, which would raise the volume again.
void SoundManager::setMusicVolume() {
    if (!musicSource) return;
    musicSource->volume = musicVolume();
    // Only a fade-in is stopped. A fade-out has to run to its end, because that is what stops the
    // source and clears its clip.
    if (musicSource->volume == 0 && _musicFadingIn) musicFadeRoutine.stop();
}

void SoundManager::setSfxVolumes(float volume) {
    for (const auto& source : allSfxSources()) source->volume = volume;
    // At full level a running fade-in may go on.
    if (volume == sfxOnVolumeLevel) return;
    for (const auto& [source, fadeIn] : std::exchange(_fadeIns, {})) fadeIn.stop();
}

void SoundManager::playMusic(const Ref<AudioClip>& clip, float fadeTime) {
    if (!musicSource) return;
    // dropNextMusic comes first because it must run in any case. If A is fading out for a waiting
    // B and A is asked for again, B is dropped and A starts anew after the fade, though it is
    // still playing.
    if (!dropNextMusic() && musicSource->isPlaying() && musicSource->clip() == clip) return;

    if (!musicSource->isPlaying()) return startMusic(clip, fadeTime);
    stopMusic(fadeTime);
    // Set after stopMusic, which drops whatever is waiting and would cancel this wait too.
    _nextMusic = AutoPromiseTimer::instance()->WaitFor(fadeTime);
    _nextMusic->then(this, [this, clip, fadeTime] { startMusic(clip, fadeTime); }).done();
}

// Gives true only if a pending wait was really cancelled. The timer is checked first, as it may
// already be gone.
bool SoundManager::dropNextMusic() {
    const auto waiting = std::exchange(_nextMusic, {});
    return waiting && waiting->isPending() && AutoPromiseTimer::instanceValid() &&
           AutoPromiseTimer::instance()->Cancel(*waiting);
}

void SoundManager::startMusic(const Ref<AudioClip>& clip, float fadeTime) {
    // The fade-out of the piece before lasts as long as the wait, so it may not be quite over.
    musicFadeRoutine.stop();
    musicSource->setClip(clip);
    _musicFadingIn = fadeTime > 0 && isMusicOn();
    if (_musicFadingIn) {
        musicFadeRoutine = _fader.FadeIn(musicSource, fadeTime, musicVolume());
    } else {
        musicSource->volume = musicVolume();
        musicSource->play();
    }
}

void SoundManager::stopMusic(float fadeTime) {
    if (!musicSource) return;
    dropNextMusic();
    musicFadeRoutine.stop();
    _musicFadingIn = false;
    if (musicSource->isPlaying() && fadeTime > 0) musicFadeRoutine = _fader.FadeOut(musicSource, fadeTime, true);
    else musicSource->stop();
}

// A looping pool source is in both lists and so appears twice, with the loops first. Sources that
// no longer exist are left out.
std::vector<SoundManager::Source> SoundManager::allSfxSources() const {
    auto sources = loopingSfxSources;
    sources.insert(sources.end(), sfxSources.begin(), sfxSources.end());
    std::erase(sources, nullptr);
    return sources;
}

// A source is free when it has stopped or has no clip. With all of them busy the result is empty,
// which playOnce and startLoop pass on.
SoundManager::Source SoundManager::takeFreeSource(const Source& like) {
    auto free = firstOrDefault(sfxSources,
                               [](const Source& source) { return source && !(source->isPlaying() && source->clip()); });
    if (!free) return {};
    // Settings and placement are always reset, or the new sound would inherit those of the last
    // one.
    free->settings = like ? like->settings : AudioSourceSettings();
    resetPlacement(*free->node());
    if (like) {
        free->node()->setPosition(like->node()->position());
        free->node()->setRotation(like->node()->rotation());
    }
    return free;
}

SoundManager::Source SoundManager::playOnce(const Source& source, const Ref<AudioClip>& clip, float baseVolume) {
    if (!source) return {};
    source->enable();
    source->volume = sfxVolume() * baseVolume;
    // The source may have looped for an earlier sound.
    source->loop = false;
    source->setClip(clip);
    source->play();
    return source;
}

SoundManager::Source SoundManager::playSfx(const Ref<AudioClip>& clip, float, float baseVolume) {
    return clip ? playOnce(takeFreeSource(), clip, baseVolume) : nullptr;
}

SoundManager::Source SoundManager::playSfx(const Source& audioSource, float, float baseVolume) {
    if (!audioSource || !audioSource->clip()) return {};
    // For a sound that is not placed, the pool source gets default settings, not those of
    // audioSource.
    return playOnce(takeFreeSource(isPlaced(audioSource) ? audioSource : nullptr), audioSource->clip(), baseVolume);
}

bool SoundManager::isLooping(const Ref<AudioClip>& clip) const {
    return std::ranges::any_of(loopingSfxSources,
                               [&](const Source& source) { return source && source->clip() == clip; });
}

SoundManager::Source SoundManager::startLoop(const Source& source, const Ref<AudioClip>& clip, float fadeTime,
                                             float baseVolume) {
    if (!playOnce(source, clip, baseVolume)) return {};
    source->loop = true;
    // playOnce has already set the final volume, such as 1 * 0.5. It is read as the target before
    // FadeIn sets the volume to zero.
    if (fadeTime > 0 && isSfxOn()) _fadeIns.insert_or_assign(source, _fader.FadeIn(source, fadeTime, source->volume));
    if (!contains(loopingSfxSources, source)) loopingSfxSources.push_back(source);
    return source;
}

SoundManager::Source SoundManager::loopSfx(const Ref<AudioClip>& clip, float fadeTime, float baseVolume,
                                           Source audioSource) {
    if (!clip || isLooping(clip)) return {};
    return startLoop(audioSource ? audioSource : takeFreeSource(), clip, fadeTime, baseVolume);
}

SoundManager::Source SoundManager::loopSfx(const Source& audioSource, float fadeTime, float baseVolume) {
    if (!audioSource || !audioSource->clip() || (!isPlaced(audioSource) && isLooping(audioSource->clip()))) return {};
    return startLoop(takeFreeSource(audioSource), audioSource->clip(), fadeTime, baseVolume);
}

// When nothing is playing it returns without calling cb. With a fade, cb waits for the fade to
// end.
void SoundManager::stopSfx(const Source& sfxSource, float fadeTime, const Action<>& cb) {
    if (!sfxSource || !sfxSource->clip() || !sfxSource->isPlaying()) return;
    if (fadeTime > 0) return (void)_fader.FadeOut(sfxSource, fadeTime, true).then(this, cb);
    // Without a clip the source counts as free in takeFreeSource.
    sfxSource->setClip({});
    cb();
}

void SoundManager::stopLoopingSfx(const Source& sfxSource, float fadeTime, bool letFinish, const Action<>& cb) {
    if (sfxSource) endLoop(sfxSource, fadeTime, letFinish, cb);
}

// Takes its arguments by value, since it goes on after the caller has returned. letFinish counts
// only without a fade; with neither, the loop is cut off at once.
Routine SoundManager::endLoop(Source source, float fadeTime, bool letFinish, Action<> cb) {
    // A fade-in left running would pull the volume up against the fade-out.
    if (const auto fadeIn = _fadeIns.extract(source)) fadeIn.mapped().stop();
    const auto clip = source->clip();
    if (fadeTime > 0) {
        co_await _fader.FadeOut(source, fadeTime, true);
    } else if (letFinish) {
        source->loop = false;
        co_await waitUntil(this, [&] { return !source || !source->isPlaying() || source->clip() != clip; });
    }
    // Meanwhile the pool may have given the source to another sound.
    const bool reused = source && source->clip() && source->clip() != clip;
    if (source && !reused) source->setClip({});
    // If the new sound loops as well, the list entry now belongs to it and must stay. After a
    // one-shot, or with no new sound, the entry goes.
    if (!reused || !source->loop) std::erase(loopingSfxSources, source);
    cb();
}

void SoundManager::stopAllLoopingSfx(float fadeTime) {
    std::erase(loopingSfxSources, nullptr);
    // Goes through a copy, because endLoop erases from the list.
    for (const auto& source : std::vector(loopingSfxSources)) stopLoopingSfx(source, fadeTime);
}

bool SoundManager::isPlaying(const Ref<AudioClip>& clip) const {
    return clip && std::ranges::any_of(allSfxSources(), [&](const Source& source) {
               return source->clip() == clip && source->isPlaying();
           });
}

// Also finds a source that has finished but still holds the clip.
SoundManager::Source SoundManager::getSfxAudioSource(const Ref<AudioClip>& clip) const {
    return firstOrDefault(allSfxSources(), [&](const Source& source) { return clip && source->clip() == clip; });
}

void SoundManager::muteMusic() {
    // Mutes are not counted: a second call does nothing, and one restore ends them all.
    if (isMusicOn() && !std::exchange(isMusicTemporarilyMuted, true)) setMusicVolume();
}

void SoundManager::restoreMutedMusic() {
    if (std::exchange(isMusicTemporarilyMuted, false)) setMusicVolume();
}

// Muted and ducked share one state, so muting replaces a duck, and the restore then leads to
// normal, not back to ducked.
void SoundManager::muteSFX() {
    if (!isSfxOn() || sfxVolumeState == SfxVolumeState::Muted) return;
    sfxVolumeState = SfxVolumeState::Muted;
    setSfxVolumes(sfxVolume());
}

void SoundManager::restoreMutedSFX() {
    if (!isSfxOn() || sfxVolumeState != SfxVolumeState::Muted) return;
    sfxVolumeState = SfxVolumeState::Normal;
    setSfxVolumes(sfxVolume());
}

void SoundManager::duckSfx() {
    if (!isSfxOn() || sfxVolumeState == SfxVolumeState::Ducked) return;
    sfxVolumeState = SfxVolumeState::Ducked;
    // Loops go down to their own level, by default 0.05 against 0.2 for one-shots.
    for (const auto& source : sfxSources)
        if (source) source->volume = source->loop ? loopingSfxOnVolumeLevelWhenDucked : sfxOnVolumeLevelWhenDucked;
}

void SoundManager::restoreDuckedSfx() {
    if (sfxVolumeState != SfxVolumeState::Ducked) return;
    sfxVolumeState = SfxVolumeState::Normal;
    // Needs no test of the switch, as sfxVolume gives zero when it is off.
    setSfxVolumes(sfxVolume());
}

} // namespace tidelark
