#pragma once

#include "engine/Prelude.h"

struct XmlElement;

/// An effect or a piece of music, described by its tones in `resources/sounds/` (see docs/art.md).
struct Sound {
    NESTED_ENUM(Wave, Sine, Triangle, Square, Saw, Bell, Noise);

    struct Tone {
        Wave wave = Wave::Sine;
        /// In Hz, at the start and at the end.
        Vec2 pitch{440, 440};
        // In seconds.
        float start = 0;
        float length = 0.2f;
        float attack = 0.005f;
        /// How fast it dies away: 0 holds, 1 falls evenly, more is a pluck.
        float decay = 2;
        float volume = 0.5f;
        /// Dulls what lies above this frequency; 0 for no filter.
        float cutoff = 0;
        /// The depth of a slow wobble, in semitones.
        float vibrato = 0;
        /// If given, the tone is the instrument that plays them, `repeat` times over.
        std::string notes;
        int32_t repeat = 1;

        RECORD(Tone, FIELDS(wave, pitch, start, length, attack, decay, volume, cutoff, vibrato, notes, repeat));
    };

    explicit Sound(const XmlElement& definition);

    /// Null, with one warning, if there is none.
    static Shared<const Sound> Find(std::string_view id);
    static bool Exists(std::string_view id);
    static std::vector<std::string> Ids();
    static std::vector<std::string> Categories();

    std::string id;
    std::string category;
    float volume = 1;
    /// The share that comes back after `kEchoDelay`, again and again.
    float echo = 0;
    bool loop = false;
    /// In seconds, without the echo.
    float length = 0;
    /// Single tones: notes are already spelt out.
    std::vector<Tone> tones;

    static constexpr float kEchoDelay = 0.18f;

private:
    void AddNotes(const XmlElement& element, const Tone& instrument, float beatSeconds);
};
