/*
 * Blurs a grid of numbers and turns coverage into signed distances. Blur repeats a box average
 * that swaps rows and columns, so its calls come in pairs. DistancesFromCoverage finds the pixels
 * on the edge, then two sweeps in opposite directions carry those edge points across the grid.
 * Averaging and edge finding share the rows among threads, while a sweep goes pixel by pixel
 * because each one builds on those before it.
 */
#include "engine/render/art/Grid.h"

#include <algorithm>

namespace {

/// Averages along the rows, and writes them as columns, so that a second call does the other direction.
void BoxBlurTransposed(const Grid<float>& source, Grid<float>& target, float radius) {
    // A fractional radius adds a share of one more pixel at either end: 1.5 takes three whole
    // pixels and two halves, so the weight is 1/4.
    const int whole = int(radius);
    const float fraction = radius - float(whole);
    const float weight = 1 / (2 * radius + 1);
    // Each source row fills a column of its own, so slices do not write to the same cell.
    ForRows(0, source.height, source.width, [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
            const float* row = &source.At(0, y);
            const auto at = [&](int x) { return row[Clamp(x, 0, source.width - 1)]; };
            float sum = 0;
            for (int x = -whole; x <= whole; ++x)
                sum += at(x);
            for (int x = 0; x < source.width; ++x) {
                target.At(y, x) = (sum + fraction * (at(x - whole - 1) + at(x + whole + 1))) * weight;
                // Slides the window on by one pixel instead of adding it all up again.
                sum += at(x + whole + 1) - at(x - whole);
            }
        }
    });
}

/// The nearest bit of edge that a pixel has heard of.
struct Nearest {
    // Infinity marks a pixel that knows no edge. Its distance is infinite from anywhere, so
    // `learn` does not take it over.
    Vec2 point{kInfinity, kInfinity};
    float squaredDistance = kInfinity;
};

/// The pixels that the edge runs through, each with where it runs.
Grid<Nearest> FindEdge(const Grid<float>& coverage) {
    Grid<Nearest> nearest(coverage.width, coverage.height);
    ForRows(0, coverage.height, coverage.width, [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
            for (int x = 0; x < coverage.width; ++x) {
                const float own = coverage.At(x, y);
                const float sides[] = {coverage.Clamped(x - 1, y), coverage.Clamped(x + 1, y),
                                       coverage.Clamped(x, y - 1), coverage.Clamped(x, y + 1)};
                // At the border Clamped returns the pixel itself, so the picture's rim makes no
                // edge.
                if (std::ranges::none_of(sides, [=](float side) { return (side >= 0.5f) != (own >= 0.5f); }))
                    continue;
                // Coverage rises inwards, so its slope gives the direction. A pixel of 0.7 whose
                // coverage rises to the right puts the edge 0.2 to its left.
                const Vec2 inwards = Vec2(sides[1] - sides[0], sides[3] - sides[2]).Normalized();
                const float outside = 0.5f - own;
                nearest.At(x, y) = {Vec2(float(x), float(y)) + inwards * outside, outside * outside};
            }
        }
    });
    return nearest;
}

/// Passes the nearest points on to neighbours, from the top left for `step` 1 and from the bottom right for -1.
void Sweep(Grid<Nearest>& nearest, int step) {
    const auto learn = [&](int x, int y, int fromX, int fromY) {
        // Measured afresh from this pixel to the edge point, so lengths are not added up from step
        // to step.
        const Vec2 point = nearest.Clamped(fromX, fromY).point;
        const float squaredDistance = (point - Vec2(float(x), float(y))).SqrLength();
        if (squaredDistance < nearest.At(x, y).squaredDistance)
            nearest.At(x, y) = {point, squaredDistance};
    };
    const int firstX = step > 0 ? 0 : nearest.width - 1;
    const int lastX = nearest.width - 1 - firstX;
    for (int y = step > 0 ? 0 : nearest.height - 1; y >= 0 && y < nearest.height; y += step) {
        for (int x = firstX; x != lastX + step; x += step) {
            learn(x, y, x - step, y);
            for (int fromX = x - 1; fromX <= x + 1; ++fromX)
                learn(x, y, fromX, y - step);
        }
        // The way back along the row brings in edge points that the first pass had not reached
        // yet.
        for (int x = lastX; x != firstX - step; x -= step)
            learn(x, y, x + step, y);
    }
}

} // namespace

void Blur(Grid<float>& grid, float sigma) {
    constexpr int kRounds = 3;
    if (sigma <= 0)
        return;
    // Three boxes of radius r make a bell whose variance is r (r + 1).
    const float radius = std::sqrt(sigma * sigma + 0.25f) - 0.5f;
    // For a deviation of 2 the radius is about 1.56, and 1.56 * 2.56 is 4, the variance wanted.
    Grid<float> transposed(grid.height, grid.width);
    for (int round = 0; round < kRounds; ++round) {
        BoxBlurTransposed(grid, transposed, radius);
        BoxBlurTransposed(transposed, grid, radius);
    }
}

Grid<float> DistancesFromCoverage(const Grid<float>& coverage) {
    Grid<Nearest> nearest = FindEdge(coverage);
    Sweep(nearest, 1);
    Sweep(nearest, -1);

    // At least the picture's diagonal. It replaces infinity when there is no edge at all.
    const float farthest = float(coverage.width + coverage.height);
    Grid<float> distances = coverage;
    for (size_t i = 0; i < distances.values.size(); ++i) {
        const float distance = std::min(farthest, std::sqrt(nearest.values[i].squaredDistance));
        distances.values[i] = coverage.values[i] >= 0.5f ? -distance : distance;
    }
    return distances;
}
