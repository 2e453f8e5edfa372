// The sounds of a cast, from the throw to the catch. The reel and the line sound as tense as the fight is.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class AudioClip;
class AudioSource;
class GameState;

class FishingSounds : public Component {
public:
    Ref<AudioClip> cast, splash, bite, strike, lineBreak, gotAway, leaveWater, fanfare;
    Ref<AudioClip> reelLoop, strainLoop;
    /// The line creaks while its tension is above this.
    float strainTension = 0.75f;

    /// For a splash that the scene makes.
    void playSplash() const { play(splash); }

    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

private:
    static void play(const Ref<AudioClip>& clip);
    static void setLooping(Handle<AudioSource>& source, const Ref<AudioClip>& clip, bool on);
    void handleStateChanged(const Handle<GameState>& fromState, const Handle<GameState>& toState) const;

    Handle<AudioSource> _reel, _strain;
};

} // namespace tidelark
