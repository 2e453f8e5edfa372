// Plays one clip at a time, without a controller. What a clip has moved stays where the clip leaves it.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

#include <memory>

namespace tidelark {

class PoseMixer;

class ClipPlayer : public Component {
public:
    ClipPlayer();
    ~ClipPlayer() override;

    Ref<AnimationClip> clip;
    bool playOnEnable = false;
    bool unscaledTime = false;
    Event<> onFinished;

    /// From its start, or with a negative speed from its end. An empty clip changes nothing.
    void play(Ref<AnimationClip> newClip, float speed = 1);
    void play() { play(clip); }
    void playBackwards() { play(clip, -1); }
    void stop() { _playing = false; }
    bool isPlaying() const { return _playing; }

    void onEnable() override;
    void onDisable() override { stop(); }
    /// The engine calls it once a frame.
    void advance();

private:
    std::unique_ptr<PoseMixer> _mixer;
    /// In passes of the clip.
    double _time = 0;
    float _speed = 1;
    bool _playing = false;
};

} // namespace tidelark
