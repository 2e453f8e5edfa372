#include "core/sound/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "gameplay/ambience/location_scene_audio.h"
#include "gameplay/fishing_game_manager.h"
#include "tests/core/core_test.h"

namespace tidelark {
namespace {

struct LocationSceneAudioTest : CoreTest {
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

    Ref<AudioClip> musicAfterFades() {
        runSeconds(2);
        const auto music = sound->node()->findChild("Music")->getComponent<AudioSource>();
        return music->isPlaying() ? music->clip() : nullptr;
    }

    Handle<SoundManager> sound;
};

TEST_F(LocationSceneAudioTest, MusicFollowsTheFishingLoopAndAmbienceTheView) {
    const auto game = Node::create("Game")->addComponent<FishingGameManager>();
    const auto audio = Node::create("Audio")->addComponent<LocationSceneAudio>();
    const auto calm = audio->musicLoop = makeClip(), fight = audio->reelLoop = makeClip();
    const auto lake = audio->ambientLoop = makeClip();
    EXPECT_EQ(musicAfterFades(), calm);
    game->OnCastButtonPressed();
    EXPECT_FALSE(musicAfterFades());
    game->OnFishHooked();
    EXPECT_EQ(musicAfterFades(), fight);
    game->OnFishOutOfWater({});
    EXPECT_EQ(musicAfterFades(), calm);

    game->OnGoUnderWater();
    runSeconds(1.5);
    EXPECT_FALSE(sound->isPlaying(lake));
    game->OnLeaveUnderWater();
    game->OnLeaveUnderWater();
    EXPECT_TRUE(sound->isPlaying(lake));

    audio->destroy();
    EXPECT_FALSE(musicAfterFades());
    EXPECT_FALSE(sound->isPlaying(lake));
}

} // namespace
} // namespace tidelark
