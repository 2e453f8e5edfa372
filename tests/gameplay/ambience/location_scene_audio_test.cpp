/*
 * Sends the fishing game's events by hand and checks which clip the scene's audio plays: music
 * follows cast, hook and landing, while the ambience follows the camera under and out of the
 * water.
 */
#include "gameplay/ambience/location_scene_audio.h"
#include "gameplay/fishing_game_manager.h"
#include "tests/core/sound/sound_test.h"

namespace tidelark {
namespace {

struct LocationSceneAudioTest : SoundFixture {
    // Waits out the fades before looking, so a clip on its way out isn't taken for the current
    // one; null means silence.
    Ref<AudioClip> musicAfterFades() {
        runSeconds(2);
        return music()->isPlaying() ? music()->clip() : nullptr;
    }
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
    // A second leave with no dive between must do no harm: the ambience still has to be playing.
    game->OnLeaveUnderWater();
    EXPECT_TRUE(sound->isPlaying(lake));

    audio->destroy();
    EXPECT_FALSE(musicAfterFades());
    EXPECT_FALSE(sound->isPlaying(lake));
}

} // namespace
} // namespace tidelark
