/*
 * Keeps a list of voices that are playing or waiting, and mirrors it onto a speaker if one is
 * open. Playing adds a voice; a step in the loop's animation phase ages, fades, starts and drops
 * voices; queries read the list alone, so they need no device. One static mixer holds the speaker,
 * categories and voices.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/Sound.h"
#include "engine/audio/Speaker.h"
#include "engine/time/Loop.h"

namespace {

/// Copies of a sound that start closer together than this would only make it louder.
constexpr float kShortestRepeat = 0.04f;

struct Category {
    float volume = 1;
    float fade = 1;
    float fadeTarget = 1;
    float fadePerSecond = 0;
};

struct Voice {
    Shared<const Sound> sound;
    const Category* category = nullptr;
    float volume = 1;
    /// Negative while it waits.
    float age = 0;
    bool loop = false;
    bool isMusic = false;
    bool started = false;
    int channel = Speaker::kNoChannel;
    /// Above 0 it is being stopped, and ends when its volume does.
    float fadePerSecond = 0;

    float Loudness() const { return volume * category->volume * category->fade; }
};

// Voices point into the category map, whose elements keep their addresses as others are added.
// Nothing here erases a category.
struct Mixer {
    std::unique_ptr<Speaker> speaker;
    std::map<std::string, Category, std::less<>> categories;
    std::vector<Voice> voices;
};

Mixer& TheMixer() {
    static Mixer mixer;
    return mixer;
}

Category& CategoryNamed(std::string_view name) {
    return TheMixer().categories[std::string(name)];
}

// Marks a due voice as started even with no speaker, so one that came due in silence stays silent
// when a device opens later. The mark also keeps later steps from starting it twice.
void StartIfDue(Voice& voice) {
    Mixer& mixer = TheMixer();
    if (voice.age < 0 || std::exchange(voice.started, true) || !mixer.speaker)
        return;
    const int channel = mixer.speaker->Start(*voice.sound, voice.loop, voice.isMusic, voice.Loudness());
    // The device keeps its own time, and may have finished a voice that still counts as playing.
    for (Voice& other : mixer.voices)
        if (other.channel == channel)
            other.channel = Speaker::kNoChannel;
    voice.channel = channel;
}

void AddVoice(std::string_view id, const Audio::PlayOptions& options, bool isMusic) {
    const Shared<const Sound> sound = Sound::Find(id);
    const float age = -std::max(options.delay, 0.0f);
    std::vector<Voice>& voices = TheMixer().voices;
    // Ages stand for start times, and a delay of 0.5 s is an age of -0.5. Against a new voice of
    // age 0, a copy at 0.03 is a twin and the new one is dropped; with a copy at 0.05 both play.
    const auto isTwin = [&](const Voice& other) {
        return other.sound == sound && other.isMusic == isMusic && std::abs(other.age - age) < kShortestRepeat;
    };
    if (!sound || std::ranges::any_of(voices, isTwin))
        return;
    // Distance counts once, here: the voice keeps this share even if the listener moves.
    const float audibility = options.position ? AudioListener::Audibility(*options.position) : 1;
    voices.push_back({sound, &CategoryNamed(sound->category), Clamp01(options.volume) * audibility, age,
                      options.loop || sound->loop, isMusic});
    StartIfDue(voices.back());
}

void StopVoices(const auto& matches) {
    Mixer& mixer = TheMixer();
    for (const Voice& voice : mixer.voices)
        if (mixer.speaker && matches(voice))
            mixer.speaker->Stop(voice.channel);
    std::erase_if(mixer.voices, matches);
}

auto HasId(std::string_view id) {
    return [id](const Voice& voice) { return voice.sound->id == id; };
}

bool IsMusic(const Voice& voice) {
    return voice.isMusic;
}

void Step() {
    Mixer& mixer = TheMixer();
    const float seconds = Time::UnscaledDelta();
    for (auto& [name, category] : mixer.categories)
        category.fade = MoveTowards(category.fade, category.fadeTarget, category.fadePerSecond * seconds);
    for (Voice& voice : mixer.voices) {
        voice.age += seconds;
        voice.volume = MoveTowards(voice.volume, 0, voice.fadePerSecond * seconds);
        StartIfDue(voice);
        if (mixer.speaker)
            mixer.speaker->SetVolume(voice.channel, voice.Loudness());
    }
    // The rate is checked too, so that a voice played at volume 0 is not taken for one that has
    // faded out.
    StopVoices([](const Voice& voice) { return voice.fadePerSecond > 0 && voice.volume == 0; });
    // Not stopped on the device, where the echo rings out.
    std::erase_if(mixer.voices, [](const Voice& voice) { return !voice.loop && voice.age >= voice.sound->length; });
}

[[maybe_unused]] const bool kJoinedLoop = (Loop::AddSystem(Loop::Phase::Animation, Step), true);

} // namespace

void Audio::OpenDevice() {
    CloseDevice();
    TheMixer().speaker = Speaker::Open();
}

// Voices go on ageing without a channel. Clearing the numbers keeps them from steering the
// channels of a device opened later.
void Audio::CloseDevice() {
    TheMixer().speaker.reset();
    for (Voice& voice : TheMixer().voices)
        voice.channel = Speaker::kNoChannel;
}

bool Audio::Exists(std::string_view id) {
    return Sound::Exists(id);
}

void Audio::Play(std::string_view id, const PlayOptions& options) {
    AddVoice(id, options, false);
}

bool Audio::IsPlaying(std::string_view id) {
    return std::ranges::any_of(TheMixer().voices, HasId(id));
}

void Audio::Stop(std::string_view id) {
    StopVoices(HasId(id));
}

// The rate is that of a fall from 1: over 2 s it is 0.5 per second, so a voice at 0.5 is gone
// after 1 s. The lower bound keeps a fade of 0 s from dividing by zero.
void Audio::StopCategory(std::string_view category, float fadeSeconds) {
    for (Voice& voice : TheMixer().voices)
        if (voice.sound->category == category)
            voice.fadePerSecond = 1 / std::max(fadeSeconds, kShortestRepeat);
}

void Audio::PrepareMusic(std::string_view id, bool loop) {
    if (TheMixer().speaker)
        if (const Shared<const Sound> sound = Sound::Find(id))
            TheMixer().speaker->Prepare(sound, loop || sound->loop);
}

// Stopping first also takes the old copy out of the twin check, so the same music can restart at
// once. An unknown id still stops what was playing.
void Audio::PlayMusic(std::string_view id, const PlayOptions& options) {
    StopMusic();
    AddVoice(id, options, true);
}

bool Audio::IsMusicPlaying() {
    return std::ranges::any_of(TheMixer().voices, IsMusic);
}

void Audio::StopMusic() {
    StopVoices(IsMusic);
}

std::vector<std::string> Audio::Categories() {
    return Sound::Categories();
}

float Audio::CategoryVolume(std::string_view category) {
    return CategoryNamed(category).volume;
}

void Audio::SetCategoryVolume(std::string_view category, float volume) {
    CategoryNamed(category).volume = Clamp01(volume);
}

void Audio::FadeCategory(std::string_view name, float level, float seconds) {
    Category& category = CategoryNamed(name);
    category.fadeTarget = Clamp01(level);
    // From 1 to 0.25 over 3 s is 0.25 per second. Without a duration the level is set at once, and
    // later steps find it at its target.
    if (seconds > 0)
        category.fadePerSecond = std::abs(category.fadeTarget - category.fade) / seconds;
    else
        category.fade = category.fadeTarget;
}

float Audio::Loudness(std::string_view id) {
    const std::vector<Voice>& voices = TheMixer().voices;
    // New voices go to the end of the list, so the search runs backwards. A waiting voice counts
    // as well.
    const auto newest = std::find_if(voices.rbegin(), voices.rend(), HasId(id));
    return newest == voices.rend() ? 0 : newest->Loudness();
}
