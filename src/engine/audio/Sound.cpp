/*
 * Turns an XML definition into a flat list of timed tones. A sound may start as a copy of another,
 * then applies its own attributes, appends its own tones and transposes the lot; note text is
 * spelt out by AddNotes(), one tone per note. Lookups by id go through one shared catalog.
 */
#include "engine/audio/Sound.h"

#include "engine/resources/Catalog.h"

namespace {

constexpr float kDefaultTempo = 120;

Catalog<Sound>& Sounds() {
    static Catalog<Sound> sounds("sounds", "Sound");
    return sounds;
}

std::string CategoryOf(const XmlElement& definition) {
    return definition.Get("category", std::string("Effects"));
}

/// The frequency of a note such as "A4", "F#3" or "Bb5".
std::optional<float> NoteFrequency(std::string_view note) {
    // The index of a letter is its semitone within the octave, so A is 9. Dots hold the places of
    // the sharps and are refused as letters below, since the search would find them.
    constexpr std::string_view kSemitones = "C.D.EF.G.A.B";
    constexpr float kConcertPitch = 440;
    constexpr int kConcertNote = 4 * 12 + 9;
    const size_t letter = note.size() < 2 || note[0] == '.' ? note.npos : kSemitones.find(note[0]);
    if (letter == note.npos)
        return std::nullopt;
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const auto octave = Strings::Parse<uint8_t>(note.substr(accidental == 0 ? 1 : 2));
    if (!octave)
        return std::nullopt;
    // C4 is semitone 48, 9 below the 57 of A4, so it gets 440 * 2^(-9/12), about 261.6 Hz.
    return kConcertPitch * std::exp2((*octave * 12 + static_cast<int>(letter) + accidental - kConcertNote) / 12.0f);
}

} // namespace

Sound::Sound(const XmlElement& definition) {
    CheckAttributes(definition, "name base category volume echo loop tempo transpose");
    // The copy brings tones and length along and overwrites everything, so it comes before the
    // attributes, whose defaults are then the copied values.
    if (definition.Find("base"))
        *this = *Sounds().Require(definition, "base");
    id = definition.Get("name");
    if (category.empty() || definition.Find("category"))
        category = CategoryOf(definition);
    volume = definition.Get("volume", volume);
    echo = Clamp(definition.Get("echo", echo), 0, 0.8f);
    loop = definition.Get("loop", loop);

    // A tempo of 120 makes a beat 0.5 s long. The lower bound keeps a tempo of 0 from dividing by
    // zero.
    const float beatSeconds = 60 / std::max(definition.Get("tempo", kDefaultTempo), 1.0f);
    for (const XmlElement& child : definition.children) {
        Tone tone;
        child.Read(tone);
        if (child.name != "Tone" || tone.start < 0 || !(tone.length > 0) || tone.pitch.x <= 0 || tone.pitch.y <= 0)
            child.Fail("a sound holds tones, each with a length and a pitch above 0");
        if (tone.notes.empty()) {
            tones.push_back(tone);
            length = std::max(length, tone.start + tone.length);
        } else {
            AddNotes(child, tone, beatSeconds);
        }
    }
    // Runs once all tones are in, so those copied from the base are shifted too. A value of 12
    // doubles each pitch.
    const float transposition = std::exp2(definition.Get("transpose", 0.0f) / 12);
    for (Tone& tone : tones)
        tone.pitch *= transposition;
}

/// Words such as "C4", "E4:2" (two beats, as are the notes after it), "C4+E4+G4", "x" (the instrument's own pitch and
/// length, for drums), "-" (a rest) and "|" (for the eye only).
void Sound::AddNotes(const XmlElement& element, const Tone& instrument, float beatSeconds) {
    Tone tone = instrument;
    tone.notes.clear();
    for (int round = 0; round < instrument.repeat; ++round) {
        float beats = 1;
        for (const std::string_view word : Strings::Words(instrument.notes)) {
            if (word == "|")
                continue;
            const std::vector<std::string_view> halves = Strings::Split(word, ':');
            // A length that is not a number becomes 0, which fails the check below.
            if (halves.size() > 1)
                beats = Strings::Parse<float>(halves.back()).value_or(0);
            for (const std::string_view note : Strings::Split(halves.front(), '+')) {
                const std::optional<float> frequency = NoteFrequency(note);
                if (!(beats > 0) || (!frequency && note != "x" && note != "-"))
                    element.Fail(Format("bad note \"{0}\"", word));
                tone.pitch = frequency ? Vec2(*frequency, *frequency) : instrument.pitch;
                tone.length = frequency ? beats * beatSeconds : instrument.length;
                if (note != "-")
                    tones.push_back(tone);
            }
            // Time moves on once per word, so notes joined by "+" start together.
            tone.start += beats * beatSeconds;
        }
    }
    // Trailing rests count, so a loop keeps its full bars: from a start of 0 at 0.5 s a beat, "C4
    // E4:2 -" takes 1 + 2 + 2 beats, or 2.5 s.
    length = std::max(length, tone.start);
}

Shared<const Sound> Sound::Find(std::string_view id) {
    return Sounds().Get(id);
}

bool Sound::Exists(std::string_view id) {
    return Sounds().Definition(id) != nullptr;
}

std::vector<std::string> Sound::Ids() {
    return Sounds().Names();
}

std::vector<std::string> Sound::Categories() {
    std::set<std::string> categories;
    for (const std::string& id : Ids())
        categories.insert(CategoryOf(*Sounds().Definition(id)));
    return {categories.begin(), categories.end()};
}
