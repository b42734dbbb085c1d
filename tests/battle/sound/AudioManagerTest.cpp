/*
 * Checks which sounds play, and how loudly, when windows, music and options call on the audio
 * manager. The fixture connects the hooks, the tests act through them or on the manager, and the
 * results are read from the engine's Audio.
 */
#include "battle/sound/AudioManager.h"

#include "battle/sound/Connect.h"
#include "engine/audio/Audio.h"
#include "flow/FlowHooks.h"
#include "flow/state/UserSetting.h"
#include "support/Frames.h"
#include "ui/UIHooks.h"

#include <gtest/gtest.h>

namespace {

struct AudioManagerTest : testing::Test {
    AudioManagerTest() {
        UseVirtualTime();
        // Joins the sound code to the hooks, so it has to run before a test calls one.
        ConnectSound();
    }
};

TEST_F(AudioManagerTest, WindowsAreSilentUntilTheMusicHasMadeAManager) {
    UIHooks::playSoundEffect("button");
    // A sound from a window doesn't create the manager; starting the music does.
    EXPECT_FALSE(AudioManager::Get());

    FlowHooks::playStartMusic("bgm_pregame");
    UIHooks::playSoundEffect("button");
    UIHooks::playSoundEffect("no such sound");
    EXPECT_TRUE(Audio::IsPlaying("button"));
    EXPECT_TRUE(Audio::IsMusicPlaying());

    // An empty name leaves the music playing, while an unknown one stops it.
    AudioManager::Get()->PlayMusic("");
    EXPECT_TRUE(Audio::IsMusicPlaying());
    AudioManager::Get()->PlayMusic("no such music");
    EXPECT_FALSE(Audio::IsMusicPlaying());
}

TEST_F(AudioManagerTest, MutingBlocksEffectsAndUnmutingTakesTheVolumesOfTheOptions) {
    // Set before the manager exists, so it must read the stored option when made. The effect
    // volume below changes afterwards and must reach it too.
    UserSetting::data.SetBgmVolume(0.25f);
    const Ref<AudioManager> audio = AudioManager::instance();
    UserSetting::data.SetEffectVolume(0.5f);
    EXPECT_EQ(Audio::CategoryVolume("BGM"), 0.25f);
    EXPECT_EQ(Audio::CategoryVolume("UI"), 0.5f);

    audio->SetmusicVolume(1);
    audio->SetMute(true);
    AudioManager::PlayUI(AudioManager::UIAudioType::tab);
    EXPECT_FALSE(Audio::IsPlaying("tab"));
    EXPECT_EQ(Audio::CategoryVolume("BGM"), 0);

    audio->SetMute(false);
    // Back to the option's 0.25, not to the 1 set by hand before muting.
    EXPECT_EQ(Audio::CategoryVolume("BGM"), 0.25f);
}

TEST_F(AudioManagerTest, APlacedSoundFadesAlongXButNotAlongZ) {
    const Ref<AudioManager> audio = AudioManager::instance();
    const auto loudnessAt = [&](Vec3 position) {
        // Ends the previous playing, so the loudness read belongs to the new position.
        Audio::Stop("start");
        audio->PlayPosition("start", position, {});
        return Audio::Loudness("start");
    };
    const float full = loudnessAt({});
    EXPECT_GT(full, 0);
    // Loudness falls evenly along x: at 60 it is 1 - 60 / 100 = 0.4 of full, and past 100 it is
    // silent.
    EXPECT_NEAR(loudnessAt({60, 0, 0}), 0.4f * full, 0.001);
    EXPECT_EQ(loudnessAt({0, 0, 150}), full);
    EXPECT_EQ(loudnessAt({101, 0, 0}), 0);
}

} // namespace
