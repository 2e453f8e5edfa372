// A location's music, which follows the fishing loop, and its ambience, which follows the view above or under water.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class AudioClip;
class AudioSource;

class LocationSceneAudio : public Component {
public:
    /// Any of them may be absent.
    Ref<AudioClip> musicLoop;
    Ref<AudioClip> ambientLoop;
    Ref<AudioClip> underwaterLoop;
    Ref<AudioClip> reelPreLoop;
    Ref<AudioClip> reelLoop;

    void onStart() override;
    void onDestroy() override;

private:
    static bool isUnderWater();

    void registerEvents();
    void onCast();
    void onFishHooked();
    void onGoUnderwater();
    void onLeaveUnderWater();
    void handleTransitionDone();

    void startMusicLoop();
    void stopMusicLoop();

    Handle<AudioSource> loopingAmbientSfx;
    Handle<AudioSource> loopingUnderWaterAmbientSfx;
};

} // namespace tidelark
