#pragma once

#include "engine/Prelude.h"

/// Plays the sounds of `resources/sounds/` by id. What counts as playing follows the unscaled clock, so the game
/// behaves the same with and without a device. Volumes are clamped to 0..1.
namespace Audio {

/// Until this is called, and if there is no device, all is silent.
void OpenDevice();
void CloseDevice();

bool Exists(std::string_view id);

struct PlayOptions {
    float volume = 1;
    /// In seconds. A sound that waits counts as playing.
    float delay = 0;
    /// Loops even a sound that is not described as looping.
    bool loop = false;
    /// The output is mono: a position only makes the sound fade with its distance from an enabled `AudioListener`.
    std::optional<Vec3> position;
};

/// An unknown id gives silence and one warning.
void Play(std::string_view id, const PlayOptions& options = {});
bool IsPlaying(std::string_view id);
/// Stops every instance.
void Stop(std::string_view id);
/// Fades out what the category is playing now; sounds that start later are not affected.
void StopCategory(std::string_view category, float fadeSeconds);

/// Gets the music ready on another thread, where there is a device, so that `PlayMusic` with the same loop can start
/// it sooner. What is heard is the same either way.
void PrepareMusic(std::string_view id, bool loop = true);
/// Takes the place of the music that is playing.
void PlayMusic(std::string_view id, const PlayOptions& options = {.loop = true});
bool IsMusicPlaying();
void StopMusic();

std::vector<std::string> Categories();
float CategoryVolume(std::string_view category);
void SetCategoryVolume(std::string_view category, float volume);
/// Moves a second factor of the category's loudness, 1 at first, to `level`. The category's volume is left alone.
void FadeCategory(std::string_view category, float level, float seconds);

/// How loud the newest instance is now, with everything taken into account; 0 if there is none.
float Loudness(std::string_view id);

} // namespace Audio
