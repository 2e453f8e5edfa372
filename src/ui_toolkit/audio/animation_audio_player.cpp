/*
 * Keeps a per-thread list of back-ends and hands a player's requests to the plug-ins made from it.
 * A player takes the list as it stands in onCreate, so back-ends have to register before that.
 * Direct calls and changes of `play` end in the same two methods.
 */
#include "ui_toolkit/audio/animation_audio_player.h"

#include "engine/audio/audio_clip.h"
#include "engine/describe/describe.h"
#include "ui_toolkit/delays/delayed_action_dispatcher.h"

namespace tidelark {

DESCRIBE(AudioPlayerSettings) {
    FIELDS(audioClips, audioClipId, loop, fadeInTime, fadeOutTime, doNotInterrupt, customVolume);
}

DESCRIBE(AnimationAudioPlayer, Component) {
    FIELDS(audioClips, audioClipId, loop, fadeInTime, fadeOutTime, doNotInterrupt, customVolume, play);
    METHODS(playClip, fadeOut);
}

AudioPlayerSettings& AudioPlayerPlugin::settings() const {
    return *animationAudioPlayer;
}

std::string AudioPlayerPlugin::ownerName() const {
    return animationAudioPlayer ? AnimationUtils::getOwnerString(animationAudioPlayer->node()) : "<null>";
}

void AnimationAudioPlayer::addAudioPlayer(const Handle<Component>& audioPlayer) {
    // A back-end listed twice would give each new player two plug-ins for it, and so play its
    // sound twice.
    if (std::ranges::find(audioPlayers, audioPlayer) == audioPlayers.end()) audioPlayers.push_back(audioPlayer);
}

void AnimationAudioPlayer::removeAudioPlayer(const Handle<Component>& audioPlayer) {
    std::erase(audioPlayers, audioPlayer);
}

void AnimationAudioPlayer::playClip() {
    // A disabled player starts nothing, but fadeOut has no such check, so a sound already playing
    // can still be ended.
    if (!enabled()) return;
    for (const auto& plugIn : audioPlugIns) plugIn->playClip();
}

void AnimationAudioPlayer::fadeOut() {
    if (doNotInterrupt) return;
    for (const auto& plugIn : audioPlugIns) plugIn->fadeOut();
}

void AnimationAudioPlayer::onCreate() {
    for (const auto& audioPlayer : audioPlayers) {
        if (auto* const backEnd = dynamic_cast<IAudioPlayerBase*>(audioPlayer.get()))
            audioPlugIns.push_back(backEnd->createPlugin(this));
    }
}

void AnimationAudioPlayer::onUpdate() {
    // Turning `play` on and off again between two updates goes unnoticed.
    if (std::exchange(lastPlay, play) == play) return;
    if (play) playClip();
    else fadeOut();
}

void AnimationAudioPlayer::onDestroy() {
    // Cleaned up while the player still exists, since plug-ins reach their settings through it.
    for (const auto& plugIn : audioPlugIns) plugIn->cleanup();
    audioPlugIns.clear();
}

} // namespace tidelark
