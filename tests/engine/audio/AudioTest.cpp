/*
 * Renders sounds defined in XML to 16-bit samples and checks their pitch by counting waves, then
 * drives playback by stepping the world's time. The fixture's constructor defines the sounds that
 * the tests look up by name, so changing a pitch, length or tempo there shifts the numbers
 * expected below.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Sound.h"
#include "engine/audio/Synthesizer.h"
#include "support/ExpectLog.h"
#include "support/WorldFixture.h"

namespace {

class AudioTest : public WorldFixture {
protected:
    AudioTest() {
        // A transpose of 12 semitones is one octave, which takes beep's 500 to 1000 for highBeep.
        // The tones of hiss and lateHiss differ only in their start.
        Define("sounds", R"(
            <Sound name="beep"><Tone pitch="500" length="1" decay="0"/></Sound>
            <Sound name="highBeep" base="beep" transpose="12"/>
            <Sound name="tune" category="BGM" tempo="60"><Tone notes="A4 - A3:0.5 A5" decay="0"/></Sound>
            <Sound name="hiss"><Tone wave="Noise" pitch="3000 200" length="11" cutoff="900" vibrato="1"/></Sound>
            <Sound name="lateHiss"><Tone wave="Noise" pitch="3000 200" start="1" length="11" cutoff="900" vibrato="1"/>
            </Sound>)");
    }
};

// Counts the rises from zero or below to above zero, one for each wave, so the count over one
// second is the frequency in hertz. The index starts one past the span's first sample because each
// step looks back at i - 1.
int Cycles(const std::vector<int16_t>& samples, double fromSecond, double toSecond) {
    int cycles = 0;
    for (auto i = static_cast<size_t>(fromSecond * kSampleRate) + 1; i < toSecond * kSampleRate; ++i)
        cycles += samples.at(i - 1) <= 0 && samples.at(i) > 0;
    return cycles;
}

} // namespace

TEST_F(AudioTest, TonesAndNotesHaveTheirPitchAndTime) {
    EXPECT_NEAR(Cycles(Synthesize(*Sound::Find("highBeep"), false), 0, 1), 1000, 2);
    const std::vector<int16_t> tune = Synthesize(*Sound::Find("tune"), true);
    // At tempo 60 a beat is one second: A4 and the rest take one each, and A3 takes 0.5, a length
    // that A5 after it keeps, which makes 3.
    ASSERT_EQ(tune.size(), 3 * kSampleRate);
    EXPECT_NEAR(Cycles(tune, 0, 1), 440, 2);
    EXPECT_EQ(Cycles(tune, 1, 2), 0);
    // Half a second holds half the frequency: 110 waves for A3 at 220 Hz, 440 for A5 at 880 Hz.
    EXPECT_NEAR(Cycles(tune, 2, 2.5), 110, 2);
    EXPECT_NEAR(Cycles(tune, 2.5, 3), 440, 2);
}

// A long tune is played out in stretches side by side; each has to hear a tone that crosses into it as it goes on.
TEST_F(AudioTest, AToneSoundsTheSameWhereverItStarts) {
    const std::vector<int16_t> early = Synthesize(*Sound::Find("hiss"), false);
    const std::vector<int16_t> late = Synthesize(*Sound::Find("lateHiss"), false);
    ASSERT_EQ(late.size(), early.size() + kSampleRate);
    // Noise, cutoff and vibrato must follow the tone's own start, not its place in the sound, or
    // the samples would differ.
    EXPECT_TRUE(std::ranges::equal(early, std::span(late).subspan(kSampleRate)));
}

TEST_F(AudioTest, PlayingIsTheSameWithAndWithoutADevice) {
    for (const char* driver : {"no such driver", "dummy"}) {
        SCOPED_TRACE(driver);
        // Has to come before the device is opened, since SDL takes the driver's name from the
        // environment when its audio starts.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio::OpenDevice();
        // Music got ready ahead plays as any; music that is never played is let go with the device.
        Audio::PrepareMusic("tune");
        Audio::PrepareMusic("hiss");
        Audio::PlayMusic("highBeep");
        Audio::PlayMusic("tune");
        Audio::Play("beep", {.delay = 0.5f});
        StepSeconds(1.4);
        // The delay of 0.5 and beep's length of 1 end at 1.5, just after this moment.
        EXPECT_TRUE(Audio::IsPlaying("beep"));
        EXPECT_FALSE(Audio::IsPlaying("highBeep"));
        StepSeconds(3);
        EXPECT_FALSE(Audio::IsPlaying("beep"));
        // By now 4.4 seconds have passed and the tune is only 3 long, so music has to repeat until
        // it is stopped.
        EXPECT_TRUE(Audio::IsMusicPlaying());
        Audio::Stop("tune");
        EXPECT_FALSE(Audio::IsMusicPlaying());
        Audio::CloseDevice();
    }
}

TEST_F(AudioTest, AMissingSoundCardLeavesTheTerminalQuiet) {
    // An empty configuration has no "default" device, as a machine without a sound card.
    const std::string config = testing::TempDir() + "empty-alsa.conf";
    std::fclose(std::fopen(config.c_str(), "w"));
    setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    testing::internal::CaptureStderr();
    Audio::OpenDevice();
    Audio::Play("beep");
    Audio::CloseDevice();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    unsetenv("ALSA_CONFIG_PATH");
}

TEST_F(AudioTest, LoudnessCombinesVolumeCategoryFadeAndDistance) {
    Spawn(R"(<AudioListener range="10"/>)");
    Audio::Play("beep", {.volume = 100, .loop = true, .position = Vec3(5, 0, 0)});
    Audio::SetCategoryVolume("Effects", 0.5f);
    // Distance 5 in a range of 10 gives 0.5 and the category halves that; a volume of 100 does not
    // lift the result above 0.25.
    EXPECT_FLOAT_EQ(Audio::Loudness("beep"), 0.25f);
    Audio::FadeCategory("Effects", 0, 2);
    StepSeconds(1);
    EXPECT_NEAR(Audio::Loudness("beep"), 0.125f, 0.01f);
    // A fade is a factor of its own: halfway through it halves the loudness, but the category's
    // set volume stays.
    EXPECT_EQ(Audio::CategoryVolume("Effects"), 0.5f);
}

TEST_F(AudioTest, AnUnknownSoundWarnsOnce) {
    const ExpectLog warning("no Sound \"nothing\"");
    Audio::Play("nothing");
    Audio::Play("nothing");
    EXPECT_FALSE(Audio::IsPlaying("nothing"));
    EXPECT_EQ(warning.Count(), 1);
}
