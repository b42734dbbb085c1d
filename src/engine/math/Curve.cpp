/*
 * Evaluates and converts curves made of cubic pieces between keys. The constructor puts keys in
 * order of time, and Evaluate relies on that order for its binary search. Reading text first
 * collects the keys and then works out the slopes that were left out, as these depend on the
 * neighbours.
 */
#include "engine/math/Curve.h"

#include "engine/math/NumberList.h"

#include <algorithm>

namespace {

// Keys at the same time get slope 0, which avoids a division by 0.
float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
    return from.time == to.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

} // namespace

Curve::Curve(std::vector<Key> unsorted) {
    // Inserting after keys of equal time keeps those in the order given, which decides the value
    // on each side of a jump.
    for (const Key& key : unsorted)
        keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Key::time), key);
}

Curve Curve::Constant(float value) {
    return Curve({Key{0, value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Using the line's own slope at both ends makes the cubic a straight line.
    const float slope = SlopeBetween({startTime, startValue}, {endTime, endValue});
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The slopes stay 0, so the curve starts and ends flat.
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // Finds the first key later than `time`. At a time shared by several keys, the last of them
    // therefore gives the value.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& from = *std::prev(next);
    if (next == keys.end())
        return from.value;

    // Never 0, because from.time <= time < next->time.
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // A cubic Hermite piece: the first part eases between the values, the second bends it to the
    // slopes and is 0 at both keys. For keys (0, 0) and (2, 4) with slopes 2, time 0.5 gives t =
    // 0.25 and 0.625 + 0.375 = 1, which is on the line.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

bool FromText(std::string_view text, Curve& value) {
    std::vector<Curve::Key> keys;
    std::vector<size_t> straightKeys;
    while (!text.empty()) {
        const size_t end = std::min(text.find(';'), text.size());
        const auto numbers = ParseNumberList(text.substr(0, end));
        // Also steps over the ";" but never past the end. One directly at the end leaves no text
        // and so adds no key.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!numbers || numbers->size() < 2 || numbers->size() > 4)
            return false;
        Curve::Key key{(*numbers)[0], (*numbers)[1]};
        if (numbers->size() == 2) {
            straightKeys.push_back(keys.size());
        } else {
            key.inSlope = (*numbers)[2];
            // With three numbers the last is also the third, so one slope serves both sides.
            key.outSlope = numbers->back();
        }
        keys.push_back(key);
    }
    // Keys out of order are refused here, not sorted; equal times pass.
    if (!std::ranges::is_sorted(keys, {}, &Curve::Key::time))
        return false;
    // Runs once all keys are known, as outSlope needs the following key. The outer sides of the
    // first and last keys stay 0.
    for (const size_t index : straightKeys) {
        if (index > 0)
            keys[index].inSlope = SlopeBetween(keys[index - 1], keys[index]);
        if (index + 1 < keys.size())
            keys[index].outSlope = SlopeBetween(keys[index], keys[index + 1]);
    }
    value = Curve(std::move(keys));
    return true;
}

std::string ToText(const Curve& value) {
    std::string text;
    // Writes all four numbers, so reading the text back works out no slopes.
    for (const Curve::Key& key : value.Keys())
        text += (text.empty() ? "" : "; ") + FormatNumberList({key.time, key.value, key.inSlope, key.outSlope});
    return text;
}
