#pragma once

#include "engine/math/Vector.h"

#include <cstdint>

/// A small generator that gives the same numbers for a seed on every platform.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : state(seed) {}

    uint64_t Next();
    /// In [min, max); `min` when the range is empty.
    int32_t Range(int32_t min, int32_t max);
    /// In [min, max].
    float Range(float min, float max);
    Vec2 InUnitDisc();
    Vec3 InUnitSphere();

private:
    uint64_t state;
};

/// The game logic's stream. Whatever only decorates keeps a RandomStream of its own, so that drawing or not drawing
/// never changes a battle. Main thread only.
namespace Random {

void Seed(uint64_t seed);
int32_t Range(int32_t min, int32_t max);
float Range(float min, float max);
Vec2 InUnitDisc();
Vec3 InUnitSphere();

} // namespace Random
