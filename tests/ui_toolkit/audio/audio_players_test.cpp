/*
 * Plays clips through a small audio back end and checks which ones are sounding: the order a
 * player picks them in, what a fade leaves alone, and which states silence others. The tests look
 * at the sources and not at the players, so they see what would be heard.
 */
#include "engine/audio/audio_source.h"
#include "tests/support/engine_test.h"
#include "tests/support/inline_template.h"
#include "ui_toolkit/audio/audio_state_manager.h"

#include <set>

namespace tidelark {
namespace {

class AudioPlayersTest : public EngineTest {
protected:
    Handle<Node> backEnd = instantiateYaml("{EditorAudioManager: Source, children: [{name: Source, AudioSource: }]}");

    std::vector<Ref<AudioClip>> playing() const {
        std::vector<Ref<AudioClip>> clips;
        for (const auto& source : backEnd->getComponentsInChildren<AudioSource>())
            if (source->isPlaying()) clips.push_back(source->clip());
        return clips;
    }
};

TEST_F(AudioPlayersTest, PlaysEachClipOnceAPassAndNeverTwiceRunning) {
    const auto player = instantiateYaml("AnimationAudioPlayer: {audioClips: [sfx_coin, sfx_star, sfx_tick]}")
                            ->getComponent<AnimationAudioPlayer>();
    AudioClip* last = nullptr;
    for (int pass = 0; pass < 20; ++pass) {
        std::set<AudioClip*> heard;
        // Three plays make one pass over the three clips, so a repeat within a pass leaves the set
        // short of three.
        for (int i = 0; i < 3; ++i) {
            player->playClip();
            AudioClip* const clip = playing().at(0).get();
            // Compares with the clip before and stores the new one in the same step. As last lives
            // outside both loops, the end of one pass is compared with the start of the next.
            EXPECT_NE(clip, std::exchange(last, clip));
            heard.insert(clip);
            player->fadeOut();
        }
        EXPECT_EQ(heard.size(), 3u);
    }
}

TEST_F(AudioPlayersTest, AFadeOutSparesTheNextSoundOnItsSource) {
    const auto player = [](const std::string& fields) {
        return instantiateYaml("AnimationAudioPlayer: " + fields)->getComponent<AnimationAudioPlayer>();
    };
    const auto fading = player("{audioClips: sfx_coin, fadeOutTime: 5}");
    const auto next = player("{audioClips: sfx_star, loop: true}");
    fading->playClip();
    fading->fadeOut();
    // Frees the source while the fade of 5 has hardly begun, so that the next player can take it
    // over with the old fade still pending.
    for (const auto& source : backEnd->getComponentsInChildren<AudioSource>()) source->stop();
    next->playClip();
    runFrames(3);
    EXPECT_EQ(playing(), next->audioClips);
}

TEST_F(AudioPlayersTest, AStateSilencesTheOthersUnlessTheyMustFinish) {
    const auto states = instantiateYaml(R"(
AudioStateManager:
  press: {audioClips: sfx_press}
  enter: {audioClips: sfx_pop_in, doNotInterrupt: true}
  release: {audioClips: [sfx_tick, sfx_tick]}
)")
                            ->getComponent<AudioStateManager>();
    for (int i = 0; i < 3; ++i) states->PlayRelease();
    states->PlayPress();
    EXPECT_EQ(playing(), states->press.audioClips);
    states->PlayEnter();
    // Mute silences what may be interrupted, but the enter sound has doNotInterrupt and plays on.
    states->PlayState(PlayStates::mute);
    EXPECT_EQ(playing(), states->enter.audioClips);
}

} // namespace
} // namespace tidelark
