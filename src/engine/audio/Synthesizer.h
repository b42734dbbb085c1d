#pragma once

#include <cstdint>
#include <vector>

struct Sound;

constexpr int kSampleRate = 32000;

/// The sound as mono samples at `kSampleRate`. In a loop, what rings on past the end is heard at the start.
std::vector<int16_t> Synthesize(const Sound& sound, bool loop);
