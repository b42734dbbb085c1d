#include "engine/audio/Synthesizer.h"

#include "engine/audio/Sound.h"
#include "engine/base/Parallel.h"
#include "engine/base/Random.h"

#include <span>

namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kVibratoHz = 5.5f;
/// Long enough to keep a held tone from ending in a click.
constexpr float kReleaseSeconds = 0.02f;
constexpr int kAudibleEchoes = 4;
/// Pitch and loudness change slowly, so they are worked out once for this many samples.
constexpr size_t kBlockSize = 16;
/// A tune is played out in stretches this long side by side. A tone that crosses into a stretch is played from its
/// start again there, so that each stretch hears it exactly as a whole run would.
constexpr float kStretchSeconds = 4;
/// The loudness curve is cheap; fewer samples than this go faster on one thread.
constexpr size_t kCurveGrain = 1 << 16;

size_t SampleCount(float seconds) {
    return SaturatingCast<size_t>(seconds * kSampleRate);
}

class Oscillator {
public:
    explicit Oscillator(Sound::Wave wave) : wave(wave) {}

    float Next(float frequency) {
        phase += frequency / kSampleRate;
        if (phase >= 1) {
            phase -= std::floor(phase);
            noise = wave == Sound::Wave::Noise ? random.Range(-1.0f, 1.0f) : 0;
        }
        switch (wave) {
        case Sound::Wave::Sine: return std::sin(phase * kTurn);
        case Sound::Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Sound::Wave::Square: return phase < 0.5f ? 0.6f : -0.6f;
        case Sound::Wave::Saw: return 1.4f * (phase - 0.5f);
        case Sound::Wave::Bell: return std::sin(phase * kTurn + 0.7f * std::sin(3 * phase * kTurn));
        case Sound::Wave::Noise: return noise;
        }
        return 0;
    }

private:
    Sound::Wave wave;
    float phase = 0;
    float noise = 0;
    RandomStream random;
};

float Loudness(const Sound::Tone& tone, float time) {
    const float rise = tone.attack > 0 ? Clamp01(time / tone.attack) : 1;
    const float release = Clamp01((tone.length - time) / kReleaseSeconds);
    return tone.volume * rise * release * std::pow(Clamp01(1 - time / tone.length), tone.decay);
}

float Frequency(const Sound::Tone& tone, float time) {
    const float wobble = tone.vibrato / 12 * std::sin(time * kVibratoHz * kTurn);
    return tone.pitch.x * std::exp2(std::log2(tone.pitch.y / tone.pitch.x) * time / tone.length + wobble);
}

/// Adds the samples of the tone that fall in [begin, end) of the mix, which is long enough for them.
void AddTone(const Sound::Tone& tone, std::span<float> mix, size_t begin, size_t end) {
    const size_t first = SampleCount(tone.start);
    const size_t count = std::min(SampleCount(tone.length), end > first ? end - first : 0);
    float* samples = mix.data() + first;

    const float follow = tone.cutoff > 0 ? 1 - std::exp(-kTurn * tone.cutoff / kSampleRate) : 1;
    Oscillator oscillator(tone.wave);
    float filtered = 0;
    float loudness = 0;
    float frequency = 0;
    for (size_t i = 0; i < count; ++i) {
        if (i % kBlockSize == 0) {
            const float time = static_cast<float>(i) / kSampleRate;
            loudness = Loudness(tone, time);
            frequency = Frequency(tone, time);
        }
        filtered += (oscillator.Next(frequency) - filtered) * follow;
        if (first + i >= begin)
            samples[i] += filtered * loudness;
    }
}

/// Each sample gets the tones that sound in it, in their order, as if they were added one after another.
void AddTones(const std::vector<Sound::Tone>& tones, std::vector<float>& mix) {
    for (const Sound::Tone& tone : tones)
        mix.resize(std::max(mix.size(), SampleCount(tone.start) + SampleCount(tone.length)));
    ParallelFor(mix.size(), SampleCount(kStretchSeconds), [&](size_t begin, size_t end) {
        for (const Sound::Tone& tone : tones) {
            if (SampleCount(tone.start) < end && SampleCount(tone.start) + SampleCount(tone.length) > begin)
                AddTone(tone, mix, begin, end);
        }
    });
}

void AddEcho(float strength, std::vector<float>& mix) {
    const size_t delay = SampleCount(Sound::kEchoDelay);
    mix.resize(mix.size() + delay * kAudibleEchoes);
    for (size_t i = delay; i < mix.size(); ++i)
        mix[i] += mix[i - delay] * strength;
}

void WrapAround(size_t length, std::vector<float>& mix) {
    for (size_t i = length; length > 0 && i < mix.size(); ++i)
        mix[i % length] += mix[i];
    mix.resize(length);
}

} // namespace

std::vector<int16_t> Synthesize(const Sound& sound, bool loop) {
    std::vector<float> mix(SampleCount(sound.length));
    AddTones(sound.tones, mix);
    if (sound.echo > 0)
        AddEcho(sound.echo, mix);
    if (loop)
        WrapAround(SampleCount(sound.length), mix);

    std::vector<int16_t> samples(mix.size());
    // The curve rounds off peaks that would otherwise clip.
    ParallelFor(mix.size(), kCurveGrain, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            samples[i] =
                SaturatingCast<int16_t>(std::tanh(mix[i] * sound.volume) * std::numeric_limits<int16_t>::max());
    });
    return samples;
}
