/*
 * Drives the sound manager through simulated time and judges it by the sources it returns, the
 * clip and volume of its single music source and the stored preferences.
 */
#include "tests/core/sound/sound_test.h"

namespace tidelark {
namespace {

struct SoundTest : SoundFixture {
    Ref<AudioClip> first = makeClip();
    Ref<AudioClip> second = makeClip();
};

TEST_F(SoundTest, ThePoolHasTenSourcesAndAClipLoopsOnce) {
    EXPECT_TRUE(sound->loopSfx(first));
    EXPECT_FALSE(sound->loopSfx(first));
    // The loop already holds one source, so nine plays fill the pool and the tenth is refused.
    for (int count = 1; count < 10; ++count) EXPECT_TRUE(sound->playSfx(second));
    EXPECT_FALSE(sound->playSfx(second));
}

TEST_F(SoundTest, MusicCrossFadesAndIsHeardAgainAfterAFadeOut) {
    sound->playMusic(first);
    sound->playMusic(second, 1);
    runSeconds(0.5);
    // Halfway through the fade the source still carries the old piece, which must fade out before
    // the new one takes over.
    EXPECT_TRUE(music()->clip() == first && music()->volume < 0.2f);
    runSeconds(2);
    EXPECT_TRUE(music()->clip() == second && music()->volume == 0.3f);

    sound->stopMusic(0.1f);
    runSeconds(0.5);
    sound->playMusic(first);
    EXPECT_EQ(music()->volume, 0.3f);
}

TEST_F(SoundTest, StoppingInMidCrossFadeAlsoDropsThePieceThatWaits) {
    sound->playMusic(first);
    sound->playMusic(second, 1);
    runSeconds(0.5);
    sound->stopMusic();
    runSeconds(1);
    EXPECT_FALSE(music()->isPlaying());
}

TEST_F(SoundTest, SwitchingOffEndsFadeInsAndIsKeptPerPlayer) {
    sound->setUserId("anna");
    sound->playMusic(first, 1);
    const auto loop = sound->loopSfx(second, 1);
    runSeconds(0.2);
    sound->setMusicState(false);
    sound->muteSFX();
    runSeconds(1);
    // Both one-second fades would be complete by now, had switching off not ended them.
    EXPECT_EQ(music()->volume + loop->volume, 0);

    sound->setUserId("ben");
    EXPECT_TRUE(sound->isMusicOn());
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(preferences().getInt("anna.musicSetting", -1), 0);
}

TEST_F(SoundTest, FadingOutALoopThatNoLongerPlaysStillFreesItsClip) {
    const auto loop = sound->loopSfx(first);
    // The source stops without the manager being told.
    loop->stop();
    bool stopped = false;
    sound->stopLoopingSfx(loop, 1, false, {noOwner, [&] { stopped = true; }});
    EXPECT_TRUE(stopped && sound->loopSfx(first));
}

} // namespace
} // namespace tidelark
