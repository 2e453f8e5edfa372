/*
 * Plays sounds through OpenAL. openDefault quiets the libraries, opens the device and makes its
 * context current; upload copies samples into a buffer, and play ties a new source to that buffer.
 * Ownership runs backwards along that path: a voice holds its buffer and a buffer holds its
 * device, so the context outlasts the sources and buffers that live in it.
 */
#include "platform/audio/audio_device.h"
#include "platform/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>

namespace tidelark {
namespace {

void ignoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

/// The sound libraries write pages of complaints to the terminal when they find no device; the game says it once.
/// The system's sound library is the one that OpenAL loads later, so its error handler set here is OpenAL's too.
void quietSoundLibraries() {
    // The final 0 leaves a level already set in the environment alone. This must run before OpenAL
    // starts, which is when it reads the variable.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    // The handle is kept open, since unloading the library would lose the handler.
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return;
    if (auto* setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(ignoreSoundLibraryError);
}

class OpenAlVoice final : public AudioVoice {
public:
    OpenAlVoice(std::shared_ptr<AudioBuffer> buffer, ALuint source) : _buffer(std::move(buffer)), _source(source) {}
    // The source goes before the `_buffer` member is released, as OpenAL refuses to delete a
    // buffer that a source still uses.
    ~OpenAlVoice() override { alDeleteSources(1, &_source); }

    void apply(const VoiceSettings& settings) override {
        alSourcef(_source, AL_GAIN, settings.gain);
        alSourcef(_source, AL_PITCH, settings.pitch);
        alSourcei(_source, AL_LOOPING, settings.loop);
        // OpenAL's listener faces -z.
        alSource3f(_source, AL_POSITION, settings.direction[0], settings.direction[1], -settings.direction[2]);
    }

private:
    std::shared_ptr<AudioBuffer> _buffer;
    ALuint _source;
};

class OpenAlBuffer final : public AudioBuffer, public std::enable_shared_from_this<OpenAlBuffer> {
public:
    OpenAlBuffer(std::shared_ptr<AudioDevice> device, std::span<const std::int16_t> samples, int channels,
                 int sampleRate)
        : _device(std::move(device)) {
        alGenBuffers(1, &_buffer);
        // OpenAL copies the samples, so the span need not outlive this call. The size is in bytes:
        // 100 stereo frames are 200 samples, or 400 bytes.
        alBufferData(_buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     ALsizei(samples.size_bytes()), sampleRate);
    }
    ~OpenAlBuffer() override { alDeleteBuffers(1, &_buffer); }

    std::unique_ptr<AudioVoice> play(const VoiceSettings& settings) override {
        ALuint source = 0;
        alGenSources(1, &source);
        // With no source to spare, alGenSources leaves the 0, which is not a source name.
        if (!alIsSource(source)) return nullptr;
        auto voice = std::make_unique<OpenAlVoice>(shared_from_this(), source);
        alSourcei(source, AL_BUFFER, ALint(_buffer));
        voice->apply(settings);
        alSourcePlay(source);
        return voice;
    }

private:
    std::shared_ptr<AudioDevice> _device;
    ALuint _buffer = 0;
};

class OpenAlDevice final : public AudioDevice, public std::enable_shared_from_this<OpenAlDevice> {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
        alcMakeContextCurrent(context);
        // Distance does not lower the gain, so a position serves as a direction only.
        alDistanceModel(AL_NONE);
    }
    ~OpenAlDevice() override {
        // The context is released as the current one before it is destroyed, and the device can
        // close only once its contexts are gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    std::shared_ptr<AudioBuffer> upload(std::span<const std::int16_t> samples, int channels, int sampleRate) override {
        return std::make_shared<OpenAlBuffer>(shared_from_this(), samples, channels, sampleRate);
    }

    void setPaused(bool paused) override {
        if (paused) alcDevicePauseSOFT(_device);
        else alcDeviceResumeSOFT(_device);
    }

private:
    ALCdevice* _device;
    ALCcontext* _context;
};

} // namespace

std::shared_ptr<AudioDevice> AudioDevice::openDefault() {
    quietSoundLibraries();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr)
        return std::make_shared<OpenAlDevice>(device, context);
    // A device without a context has no owner yet, so it is closed here.
    if (device) alcCloseDevice(device);
    logWarning("There is no sound device; the game will be silent.");
    return nullptr;
}

} // namespace tidelark
