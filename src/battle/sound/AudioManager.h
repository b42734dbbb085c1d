#pragma once

#include "core/singletons/MonoSingleton.h"
#include "engine/Prelude.h"

/// The one way to make a sound, so that the player's volumes and muting apply. An unknown id is silent.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    // The names of the values are sound ids.
    NESTED_ENUM(UIAudioType, start, button, tab, error);
    NESTED_ENUM(EffectAudioType, chr_hit_voice_01, chr_hit_voice_02, player_skill_aura01, player_skill_fire01,
                player_skill_fire02, player_skill_ice01, player_skill_metal01, player_skill_swing01,
                player_skill_swing02, player_skill_trace01, player_skill_thunder01, player_skill_blizzard01,
                player_attack01, player_attack02, enemy_attacked01, chr_skill_010_10, chr_skill_010_20,
                chr_skill_010_30, chr_skill_020_10, chr_skill_020_20, chr_skill_020_30, chr_skill_030_10,
                chr_skill_030_20, chr_skill_030_30, chr_skill_040_10, chr_skill_040_20, chr_skill_040_30,
                chr_skill_050_10, chr_skill_050_20, chr_skill_050_30, chr_skill_060_10, chr_skill_060_20,
                chr_skill_060_30, chr_skill_070_10, chr_skill_070_20, chr_skill_070_30, chr_skill_080_10,
                chr_skill_080_20, chr_skill_080_30, chr_skill_090_10, chr_skill_090_20, chr_skill_090_30,
                chr_skill_100_10, chr_skill_100_20, chr_skill_100_30, chr_skill_110_10, chr_skill_110_20,
                chr_skill_110_30, chr_skill_120_10, chr_skill_120_20, chr_skill_120_30, chr_skill_130_10,
                chr_skill_130_20, chr_skill_130_30, chr_skill_140_10, chr_skill_140_20, chr_skill_140_30,
                chr_skill_150_10, chr_skill_150_20, chr_skill_150_30, chr_skill_160_10, chr_skill_160_20,
                chr_skill_160_30, chr_skill_170_10, chr_skill_170_20, chr_skill_170_30, chr_skill_180_10,
                chr_skill_180_20, chr_skill_180_30, chr_skill_190_10, chr_skill_190_20, chr_skill_190_30,
                chr_skill_200_10, chr_skill_200_20, chr_skill_200_30, chr_shout_skill_01, chr_shout_skill_02,
                chr_shout_skill_03, chr_shout_skill_04, chr_shout_skill_05, chr_shout_skill_06, chr_shout_skill_07,
                chr_shout_skill_08);

    // These do nothing while there is no manager, and create none.
    static void PlayUI(UIAudioType type) { PlayEffect(EnumName(type)); }
    static void PlayEffect(EffectAudioType type) { PlayEffect(EnumName(type)); }
    static void PlayEffect(std::string_view type);
    static void PlayEffectAfterDelay(EffectAudioType type, float delay);

    void Play(std::string_view audioID) { PlayAfterDelay(audioID, 0); }
    /// Unless it is playing already.
    void PlaySkip(std::string_view audioID);
    void PlayAfterDelay(std::string_view audioID, float delay);
    /// Fades to nothing over 100 units between the sound and the ear, measured along x and y only.
    void PlayPosition(std::string_view audioID, Vec3 pos, Vec3 posEar);
    /// Music that is playing already goes on undisturbed.
    void PlayMusic(std::string_view audioID);
    void StopMusic();

    void SetmusicVolume(float volume);
    void SeteffectVolume(float volume);
    /// While muted no effect starts, and music runs unheard. Unmuting goes back to the volumes of the options.
    void SetMute(bool mute);

private:
    void Initializations() override { Init(); }
    void Init();
    void ApplyVolumes();
    bool CanPlay(std::string_view audioID) const;

    bool bInited = false;
    /// All but the music's.
    std::vector<std::string> categorys;
    bool bMute = false;
};
