#pragma once

#include "engine/base/Parallel.h"
#include "engine/math/Vector.h"

#include <vector>

/// A value for each pixel of a picture that is being painted.
template <class T>
struct Grid {
    int width = 0;
    int height = 0;
    std::vector<T> values;

    Grid() = default;
    Grid(int width, int height, T value = {})
        : width(width), height(height), values(size_t(width) * size_t(height), value) {}

    T& At(int x, int y) { return values.data()[y * width + x]; }
    const T& At(int x, int y) const { return values.data()[y * width + x]; }
    const T& Clamped(int x, int y) const { return At(Clamp(x, 0, width - 1), Clamp(y, 0, height - 1)); }

    /// Interpolates; whole coordinates are the pixels' centres.
    T Sample(Vec2 point) const {
        point = Min(Max(point, {}), {float(width - 1), float(height - 1)});
        const int x = int(point.x);
        const int y = int(point.y);
        const Vec2 share = point - Vec2(float(x), float(y));
        return Lerp(Lerp(At(x, y), Clamped(x + 1, y), share.x), Lerp(Clamped(x, y + 1), Clamped(x + 1, y + 1), share.x),
                    share.y);
    }
};

/// Close to a Gaussian blur with the deviation `sigma`, in pixels.
void Blur(Grid<float>& grid, float sigma);

/// Turns coverage into the distance from the edge in pixels, negative inside.
Grid<float> DistancesFromCoverage(const Grid<float>& coverage);

/// Runs `work(first, end)` over slices of the rows [first, end) of a picture `width` pixels wide, several slices side
/// by side when the picture is large. Each row is worked on as a whole, by one thread.
template <class Work>
void ForRows(int first, int end, int width, const Work& work) {
    constexpr int kPixelsPerSlice = 8192;
    if (end <= first)
        return;
    ParallelFor(size_t(end - first), size_t(std::max(1, kPixelsPerSlice / std::max(width, 1))),
                [&](size_t begin, size_t stop) { work(first + int(begin), first + int(stop)); });
}
