#pragma once

#include <algorithm>

/// How much work the renderer spends on looks.
class Quality {
public:
    static constexpr int kHighest = 2;

    static int Level() { return level; }
    /// From 0 up to `kHighest`; anything else counts as the nearest of those.
    static void SetLevel(int value) { level = std::clamp(value, 0, kHighest); }

private:
    static inline int level = kHighest;
};
