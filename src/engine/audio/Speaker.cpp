#include "engine/audio/Speaker.h"

#include "engine/audio/Synthesizer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <future>
#include <system_error>

namespace {

constexpr int kChannelCount = 32;
constexpr int kMusicChannel = 0;
constexpr int kBufferSamples = 1024;

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Linux's sound library prints every failure to the terminal by itself, a dozen lines where there is no sound
// card. SDL loads that same library when it tries the device, and its failure is reported on its own below.
void QuietAlsa() {
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL); // kept loaded for SDL
    if (!library)
        return;
    if (void* setHandler = dlsym(library, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(AlsaErrorHandler)>(setHandler)(IgnoreAlsaError);
}

} // namespace

struct Speaker::Recording {
    /// Kept for the thread that synthesises it.
    Shared<const Sound> sound;
    std::future<std::vector<int16_t>> synthesis;
    std::vector<int16_t> samples;
    Mix_Chunk chunk{};
    bool ready = false;
};

Speaker::Speaker() = default;

std::unique_ptr<Speaker> Speaker::Open() {
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // No changes are allowed, so SDL converts to whatever the device wants.
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0) {
            Mix_AllocateChannels(kChannelCount);
            return std::unique_ptr<Speaker>(new Speaker);
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info("Playing without sound: {0}", SDL_GetError());
    return nullptr;
}

Speaker::~Speaker() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Prepare(const Shared<const Sound>& sound, bool loop) {
    if (!sound)
        return;
    std::unique_ptr<Recording>& recording = recordings[{sound.Get(), loop}];
    if (recording)
        return;
    recording = std::make_unique<Recording>(Recording{.sound = sound});
    try {
        recording->synthesis =
            std::async(std::launch::async, [&sound = *sound, loop] { return Synthesize(sound, loop); });
    } catch (const std::system_error&) {
        // Without a thread to be had, the sound is played out when it is first started, as any other is.
    }
}

int Speaker::Start(const Sound& sound, bool loop, bool isMusic, float volume) {
    std::unique_ptr<Recording>& recording = recordings[{&sound, loop}];
    if (!recording)
        recording = std::make_unique<Recording>();
    if (!recording->ready) {
        recording->samples = recording->synthesis.valid() ? recording->synthesis.get() : Synthesize(sound, loop);
        recording->chunk = {.abuf = reinterpret_cast<Uint8*>(recording->samples.data()),
                            .alen = static_cast<Uint32>(recording->samples.size() * sizeof(int16_t)),
                            .volume = MIX_MAX_VOLUME};
        recording->ready = true;
    }
    // The channel is chosen first so that its volume is right from the first sample.
    int channel = kMusicChannel;
    if (!isMusic) {
        do {
            if (++channel == kChannelCount)
                return kNoChannel;
        } while (Mix_Playing(channel));
    }
    SetVolume(channel, volume);
    return Mix_PlayChannel(channel, &recording->chunk, loop ? -1 : 0);
}

void Speaker::SetVolume(int channel, float volume) {
    if (channel != kNoChannel)
        Mix_Volume(channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
}

void Speaker::Stop(int channel) {
    if (channel != kNoChannel)
        Mix_HaltChannel(channel);
}
