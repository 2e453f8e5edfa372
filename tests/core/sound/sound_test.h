// The fixture for what plays through the sound manager: its two source templates and silent clips.
#pragma once

#include "core/sound/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "tests/core/core_test.h"

namespace tidelark {

struct SoundFixture : CoreTest {
    void addManagers() override {
        sound = Node::create("Sound")->addComponent<SoundManager>();
        sound->sfxSourceTemplate = Node::create("Sfx")->addComponent<AudioSource>();
        sound->musicSourceTemplate = Node::create("Music")->addComponent<AudioSource>();
    }
    static Ref<AudioClip> makeClip() {
        Waveform waveform;
        waveform.sampleRate = 100;
        waveform.samples.resize(1000);
        return makeRef<AudioClip>(waveform);
    }
    Handle<AudioSource> music() const { return sound->node()->findChild("Music")->getComponent<AudioSource>(); }

    Handle<SoundManager> sound;
};

} // namespace tidelark
