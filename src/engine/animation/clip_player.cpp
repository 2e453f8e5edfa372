/*
 * Moves registered clip players on once per animator phase, each through a mixer of its own.
 * Enabling registers a player and may start it; play() only sets clip, speed and start time, and
 * the next advance() poses the node. An advance mixes the clip as a single full-weight layer,
 * queues the events it passed, applies both and then reports the finish.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/pose_mixer.h"
#include "engine/describe/describe.h"
#include "engine/runtime/frame_system.h"
#include "engine/runtime/frame_time.h"
#include "engine/scene/active_components.h"

namespace tidelark {
namespace {

thread_local ActiveComponents<ClipPlayer> players;
const FrameSystem
    playerSystem(FramePhase::Animators, [] { players.forEach(&ClipPlayer::advance); }, [] { players.clear(); });

} // namespace

DESCRIBE(ClipPlayer, Component) {
    FIELDS(clip, playOnEnable, unscaledTime, onFinished);
    METHODS(playBackwards, stop);
    METHOD_AS("play", [](ClipPlayer& player) { player.play(); });
}

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::onEnable() {
    players.add(this);
    if (playOnEnable) play();
}

void ClipPlayer::play(Ref<AnimationClip> newClip, float speed) {
    if (!newClip) return;
    clip = std::move(newClip);
    _speed = speed;
    // Starts just outside the clip, because passEvents() skips an event exactly at the old time
    // and would lose one at the very start or end.
    _time = speed < 0 ? 1 - AnimationClip::beforeStart : AnimationClip::beforeStart;
    _playing = true;
}

void ClipPlayer::advance() {
    if (!_playing || !clip) return;
    if (!_mixer) _mixer = std::make_unique<PoseMixer>(node(), PoseMixer::Released::Keep);
    const double previous = _time;
    _time += clip->passesIn(_speed * (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()));
    const bool finished = !clip->loop && (_speed < 0 ? _time <= 0 : _time >= 1);
    // Settled before events and onFinished run, so a handler that calls play() keeps the player
    // going.
    _playing = !finished;

    _mixer->add(clip, clip->secondsAt(_time, clip->loop), 1);
    _mixer->finishLayer(1);
    _mixer->passEvents(clip, previous, _time, clip->loop);
    _mixer->apply();
    if (finished) onFinished();
}

} // namespace tidelark
