#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A value over time: cubic pieces through keys. It holds its first and last values outside them, and is 0 if empty.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;

        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;

    /// In order of time.
    const std::vector<Key>& Keys() const { return keys; }
    bool IsEmpty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> keys;
};

/// Keys are separated by ";" and each is "time value", "time value slope" or "time value inSlope outSlope". A key
/// without slopes heads straight for its neighbours: "0 0; 1 1" is a line, while "0 0 0; 1 1 0" eases in and out.
bool FromText(std::string_view text, Curve& value);
std::string ToText(const Curve& value);
