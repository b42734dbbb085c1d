#pragma once

#include "engine/base/handles/Shared.h"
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
/// From here on the logic draws from `stream`, or from its own stream again when that is null; gives back the one
/// drawn from before (null for the logic's own). A fight whose outcome must not hang on how many draws came before it,
/// which the frames that real time let run decide, lends it a stream of its own for as long as it lasts.
Shared<RandomStream> Use(Shared<RandomStream> stream);
int32_t Range(int32_t min, int32_t max);
float Range(float min, float max);
Vec2 InUnitDisc();
Vec3 InUnitSphere();

} // namespace Random
