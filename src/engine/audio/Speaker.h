#pragma once

#include "engine/Prelude.h"

struct Sound;

/// The audio device. Sounds are synthesised when they are first heard, or ahead of that when asked to, and kept.
class Speaker {
public:
    static constexpr int kNoChannel = -1;

    /// Null if there is no device.
    static std::unique_ptr<Speaker> Open();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    /// Synthesises the sound on another thread, so that its first start need not wait for it, or less long.
    void Prepare(const Shared<const Sound>& sound, bool loop);
    /// Gives `kNoChannel` when too much is playing already. One channel is kept free for music.
    int Start(const Sound& sound, bool loop, bool isMusic, float volume);
    void SetVolume(int channel, float volume);
    void Stop(int channel);

private:
    struct Recording;

    Speaker();

    std::map<std::pair<const Sound*, bool>, std::unique_ptr<Recording>> recordings;
};
