#pragma once

#include <array>
#include <cstdint>

/// How pets look and move. Lengths are in world units, and times in seconds.
struct PetTuning {
    static constexpr size_t kSlots = 5;

    /// For a developer's window: a slider for each value.
    void OnGUIPetCustomize();

    float petScale = 0.4f;
    float petChaseSpeed = 3.5f;
    float petRambleSpeed = 1;
    /// A pet farther than this from its owner catches up.
    float petChaseDistance = 2.4f;
    /// How long it stands, and how long it wanders.
    float petReadyMin = 0.5f;
    float petReadyMax = 1.5f;
    float petRambleMin = 0.2f;
    float petRambleMax = 0.4f;
    /// Each slot's distance from the owner, and its angle from the world's x axis.
    std::array<float, kSlots> petPosition00{1, 1, 1, 1, 1};
    std::array<int32_t, kSlots> petPosition01{15, 180, 240, 342, 317};
};
