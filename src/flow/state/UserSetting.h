#pragma once

#include "engine/Prelude.h"

/// The player's options. A setter applies its value at once; nothing is stored until Save().
struct UserSetting {
    static constexpr int32_t kEnglish = 10;
    static constexpr int32_t kKorean = 23;

    /// The defaults until Load().
    static UserSetting data;

    int32_t quality = 2;
    /// 2 for real shadows, 1 for blobs.
    int32_t shadow = 2;
    /// 0 is 20 frames a second, 1 is 30, anything else 60.
    int32_t fps = 1;
    int32_t effect = 1;
    int32_t eventEffect = 1;
    int32_t damage = 1;
    int32_t shake = 1;
    float bgmVolume = 1;
    float effectVolume = 1;
    /// Consent to push notifications, and to getting them at night.
    bool alarm = false;
    bool nightAlarm = false;
    /// In the device's numbering.
    int32_t language = kEnglish;

    /// Applies the quality and the frame rate; the rest is read by whoever needs it. A first run is in English,
    /// whatever the device's language, until the player chooses another in the options.
    static void Load();
    static void Save();
    /// Switches every text on screen.
    static void ChangeLanguage(int32_t language);

    /// Runs at that frame rate without making it the player's choice...
    static void SetFPS(int32_t fps);
    /// ...and goes back to the player's.
    static void SetFPS();
    int32_t FPS() const { return fps; }
    void ChooseFPS(int32_t value);

    int32_t Quality() const { return quality; }
    void SetQuality(int32_t value);
    int32_t Shadow() const { return shadow; }
    void SetShadow(int32_t value);
    bool IsShadowCast() const { return shadow == 2; }
    bool IsShadowBlob() const { return shadow == 1; }
    int32_t Effect() const { return effect; }
    void SetEffect(int32_t value);
    int32_t EventEffect() const { return eventEffect; }
    void SetEventEffect(int32_t value);
    int32_t Damage() const { return damage; }
    void SetDamage(int32_t value) { damage = value; }
    int32_t Shake() const { return shake; }
    void SetShake(int32_t value) { shake = value; }
    float BgmVolume() const { return bgmVolume; }
    void SetBgmVolume(float value);
    float EffectVolume() const { return effectVolume; }
    void SetEffectVolume(float value);

    // A change of consent is confirmed in a dated message. The night needs the day.
    bool Alarm() const { return alarm; }
    void SetAlarm(bool value);
    bool NightAlarm() const { return nightAlarm; }
    void SetNightAlarm(bool value);

    int32_t Language() const { return language; }
    /// Only stores it; a language that the game lacks becomes English.
    void SetLanguage(int32_t value);

    RECORD(UserSetting, FIELDS(quality, shadow, fps, effect, eventEffect, damage, shake, bgmVolume, effectVolume, alarm,
                               nightAlarm, language));
};

inline UserSetting UserSetting::data;
