/*
 * Checks WAV coding, the upload of clips to devices, and playback with no device, with a recording
 * one and with OpenAL's null driver. A clip hands its samples to a device through bufferOn, and a
 * source hands its settings over through play, so RecordingDevice can show what arrived. Sources
 * use the device last given to AudioSource::useDevice, which therefore comes before play.
 */
#include "engine/async/error_reporting.h"
#include "engine/audio/audio_source.h"
#include "engine/content/resources.h"
#include "engine/runtime/frame_time.h"
#include "platform/audio/audio_device.h"
#include "platform/files.h"
#include "tests/support/engine_test.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>

namespace tidelark {
namespace {

// One channel with 8000 samples at 8000 per second lasts exactly one second, which the timings
// below rely on.
const Waveform oneSecond{1, 8000, std::vector<std::int16_t>(8000, 100)};

struct AudioTest : EngineTest {
    AudioTest() { source->setClip(makeRef<AudioClip>(oneSecond)); }

    Handle<AudioSource> source = Node::create("Speaker")->addComponent<AudioSource>();
};

/// Keeps the samples last given to it and the settings that its last voice started with.
struct RecordingDevice : AudioDevice, AudioBuffer, std::enable_shared_from_this<RecordingDevice> {
    // The device serves as its own buffer. shared_from_this needs a shared_ptr to own the device
    // already, so it must be created with make_shared and not on the stack.
    std::shared_ptr<AudioBuffer> upload(std::span<const std::int16_t> samples, int, int) override {
        uploaded.assign(samples.begin(), samples.end());
        return shared_from_this();
    }
    std::unique_ptr<AudioVoice> play(const VoiceSettings& settings) override {
        heard = settings;
        return nullptr;
    }
    void setPaused(bool) override {}

    VoiceSettings heard;
    std::vector<std::int16_t> uploaded;
};

TEST(Wav, RoundTripsAndRefusesEveryTruncation) {
    const std::string bytes = encodeWav({2, 22'050, {1, -2, 3, -4}});
    EXPECT_EQ(decodeWav(bytes).samples, (std::vector<std::int16_t>{1, -2, 3, -4}));
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(decodeWav(bytes.substr(0, size)), IoError) << size;
}

// A sound file's samples lie only on the devices that play it, each given them from the file, which may have gone.
TEST(AudioClip, ASoundFromAFileIsReadAgainForEachDevice) {
    // Both statics are set up once per process, so a repeated run of this test neither adds the
    // folder twice nor loses it.
    static const TemporaryFolder content;
    static const bool searched = (addContentFolder(content.path()), true);
    ASSERT_TRUE(searched);
    const Path file = content.path() / "resources" / "clip_read_again.wav";
    writeFileAtomically(file, encodeWav({2, 8000, std::vector<std::int16_t>(16'000, 7)}));
    const auto clip = loadResource<AudioClip>("clip_read_again");
    EXPECT_FLOAT_EQ(clip->length(), 1);

    const auto first = std::make_shared<RecordingDevice>(), second = std::make_shared<RecordingDevice>();
    clip->bufferOn(*first);
    EXPECT_EQ(first->uploaded, std::vector<std::int16_t>(16'000, 7));
    // With the file gone, the first device must manage with what it was given before. The second
    // needs the file again, so it causes one report and gets two zero samples, one for each
    // channel.
    std::filesystem::remove(file);
    int reports = 0;
    const ErrorObserver observer([&](const Error&, ErrorSource) { ++reports; });
    clip->bufferOn(*first);
    EXPECT_EQ(reports, 0);
    clip->bufferOn(*second);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(second->uploaded, std::vector<std::int16_t>(2, 0));
    EXPECT_FLOAT_EQ(clip->length(), 1);
}

TEST_F(AudioTest, WithoutADeviceASoundEndsByRealTimeAndPitch) {
    // A stopped game clock shows that the sound follows real time. At pitch 2 the clip lasts 0.5
    // seconds, so after 1.4 seconds it is 0.8 through its third pass. The remaining 0.2 takes 0.1
    // seconds, or six frames: it still plays after three and has ended after nine.
    Time::timeScale = 0;
    source->settings.pitch = 2;
    source->loop = true;
    source->play();
    runSeconds(1.4);
    source->loop = false;
    runFrames(3);
    EXPECT_TRUE(source->isPlaying());
    runFrames(6);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, APlacedSoundIsHeardFromItsSideAndFainterFarAway) {
    const auto device = std::make_shared<RecordingDevice>();
    AudioSource::useDevice(device);
    // The listener faces backwards, so a sound on the world's right is heard from its left, at -1.
    // At distance 4 the gain is a quarter.
    Node::create("Ear")->addComponent<AudioListener>()->node()->setEulerAngles({0, 180, 0});
    source->node()->setPosition({4, 0, 0});
    source->settings.spatialBlend = 1;
    source->play();
    runFrames();
    EXPECT_NEAR(device->heard.direction[0], -1, 1e-4);
    EXPECT_NEAR(device->heard.gain, 0.25f, 1e-4);
}

// Where the system's sound library finds no card, the game's one line is all that reaches the terminal: once the game
// has looked for a device, the library's complaints go nowhere, and OpenAL's are turned off.
TEST_F(AudioTest, SilencesTheSoundLibrariesComplaints) {
    setenv("ALSOFT_DRIVERS", "null", true);
    ASSERT_TRUE(AudioDevice::openDefault());
    EXPECT_STREQ(getenv("ALSOFT_LOGLEVEL"), "0");

    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library) GTEST_SKIP() << "No system sound library";
    using Open = int (*)(void**, const char*, int, int);
    const auto open = reinterpret_cast<Open>(dlsym(library, "snd_pcm_open"));
    ASSERT_TRUE(open);
    std::FILE* captured = std::tmpfile();
    ASSERT_TRUE(captured);
    std::fflush(stderr);
    const int terminal = dup(STDERR_FILENO);
    // Redirecting the descriptor also catches text that a C library writes itself. The flush
    // before it keeps earlier output out of the captured file.
    dup2(fileno(captured), STDERR_FILENO);
    void* pcm = nullptr;
    const bool opened = open(&pcm, "no_such_device_at_all", 0, 0) == 0;
    std::fflush(stderr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    EXPECT_FALSE(opened);
    // The duplicated descriptor shares its file offset with captured, so any text written to
    // stderr would have moved this position from 0.
    EXPECT_EQ(std::ftell(captured), 0);
    std::fclose(captured);
}

TEST_F(AudioTest, PlaysThroughTheSystemLibraryAndShutsDownMidSound) {
    setenv("ALSOFT_DRIVERS", "null", true);
    const auto device = AudioDevice::openDefault();
    ASSERT_TRUE(device);
    AudioSource::useDevice(device);
    source->play();
    runFrames(2);
    // The pause lasts longer than the one-second clip, so the sound can still be playing only if
    // its time stood still. The test then ends with it unfinished.
    runtime->setPaused(true);
    runSeconds(2);
    runtime->setPaused(false);
    EXPECT_TRUE(source->isPlaying());
}

} // namespace
} // namespace tidelark
