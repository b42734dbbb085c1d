/*
 * Draws numbers and points from a 64-bit state that each draw advances, so equal seeds repeat the
 * same sequence. The free functions go through Stream(), which prefers a lent stream to the
 * program's own.
 */
#include "engine/base/Random.h"

#include <random>
#include <utility>

// SplitMix64.
uint64_t RandomStream::Next() {
    uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

// `max` is never returned, and an empty range draws nothing. The 64-bit width holds even the full
// int32_t span.
int32_t RandomStream::Range(int32_t min, int32_t max) {
    if (max <= min)
        return min;
    const auto width = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int32_t>(min + static_cast<int64_t>(Next() % width));
}

float RandomStream::Range(float min, float max) {
    // The top 24 bits run from 0 to kSteps, so both ends can come up.
    constexpr uint64_t kSteps = (1 << 24) - 1;
    const double fraction = static_cast<double>(Next() >> 40) / kSteps;
    return static_cast<float>(min + (double{max} - min) * fraction);
}

// Redraws points outside the circle, which keeps the spread even but makes the number of draws
// vary.
Vec2 RandomStream::InUnitDisc() {
    for (;;)
        if (const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}; point.SqrLength() <= 1)
            return point;
}

Vec3 RandomStream::InUnitSphere() {
    for (;;)
        if (const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}; point.SqrLength() <= 1)
            return point;
}

namespace Random {
namespace {

RandomStream& Own() {
    static RandomStream stream(std::random_device{}());
    return stream;
}

Shared<RandomStream>& Lent() {
    static Shared<RandomStream> stream;
    return stream;
}

RandomStream& Stream() {
    return Lent() ? *Lent() : Own();
}

} // namespace

// Leaves a lent stream as it is.
void Seed(uint64_t seed) {
    Own() = RandomStream(seed);
}

// Gives back the previous stream, so that a caller can restore it; an empty one returns to Own().
Shared<RandomStream> Use(Shared<RandomStream> stream) {
    return std::exchange(Lent(), std::move(stream));
}

int32_t Range(int32_t min, int32_t max) {
    return Stream().Range(min, max);
}

float Range(float min, float max) {
    return Stream().Range(min, max);
}

Vec2 InUnitDisc() {
    return Stream().InUnitDisc();
}

Vec3 InUnitSphere() {
    return Stream().InUnitSphere();
}

} // namespace Random
