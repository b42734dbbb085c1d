/*
 * Passes sound requests to the audio engine after checking that the manager is ready, not muted
 * and knows the id. Effects all go through CanPlay, while music has its own path, which muting
 * does not block. Volumes are set per category, from the options or as 0 while muted.
 */
#include "battle/sound/AudioManager.h"

#include "engine/audio/Audio.h"
#include "flow/state/UserSetting.h"

namespace {

constexpr std::string_view categoryMusic = "BGM";
constexpr float kHearingRange = 100;

} // namespace

void AudioManager::Init() {
    bInited = true;
    categorys = Audio::Categories();
    // Music is taken out, so that setting the effect volume does not overwrite the music's.
    std::erase(categorys, categoryMusic);
    ApplyVolumes();
}

void AudioManager::PlayEffect(std::string_view type) {
    if (const Ref<AudioManager> manager = Get())
        manager->Play(type);
}

void AudioManager::PlayEffectAfterDelay(EffectAudioType type, float delay) {
    if (const Ref<AudioManager> manager = Get())
        manager->PlayAfterDelay(EnumName(type), delay);
}

bool AudioManager::CanPlay(std::string_view audioID) const {
    return bInited && !bMute && Audio::Exists(audioID);
}

void AudioManager::PlaySkip(std::string_view audioID) {
    if (!Audio::IsPlaying(audioID))
        Play(audioID);
}

void AudioManager::PlayAfterDelay(std::string_view audioID, float delay) {
    if (CanPlay(audioID))
        Audio::Play(audioID, {.delay = delay});
}

void AudioManager::PlayPosition(std::string_view audioID, Vec3 pos, Vec3 posEar) {
    const float distance = Distance(pos.Xy(), posEar.Xy());
    // The volume falls evenly: 25 units away gives 0.75. Beyond 100 units nothing is started.
    if (distance <= kHearingRange && CanPlay(audioID))
        Audio::Play(audioID, {.volume = 1 - distance / kHearingRange, .position = pos});
}

void AudioManager::PlayMusic(std::string_view audioID) {
    if (!bInited || audioID.empty() || Audio::IsPlaying(audioID))
        return;
    // The old music stops before the new id is looked up, so an unknown id leaves silence.
    StopMusic();
    if (Audio::Exists(audioID))
        Audio::PlayMusic(audioID);
}

void AudioManager::StopMusic() {
    if (bInited)
        Audio::StopMusic();
}

void AudioManager::SetmusicVolume(float volume) {
    Audio::SetCategoryVolume(categoryMusic, volume);
}

void AudioManager::SeteffectVolume(float volume) {
    for (const std::string& category : categorys)
        Audio::SetCategoryVolume(category, volume);
}

void AudioManager::SetMute(bool mute) {
    // Set before the volumes are applied, since ApplyVolumes chooses between 0 and the options by
    // this flag.
    bMute = mute;
    ApplyVolumes();
}

void AudioManager::ApplyVolumes() {
    SetmusicVolume(bMute ? 0 : UserSetting::data.BgmVolume());
    SeteffectVolume(bMute ? 0 : UserSetting::data.EffectVolume());
}
