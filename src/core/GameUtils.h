#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/text/Format.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Task.h"

#include <string>
#include <string_view>

class ScrollView;

namespace GameUtils {

// Numbers.

/// "1,234.5".
std::string GetDigitNumber(std::integral auto number) {
    return FormatValue(number, "#,0");
}
std::string GetDigitNumber(double number);

/// "1.23K": cut, not rounded. Below 1000, negative numbers included, just the whole part.
std::string GetUnitNumber(double number, int32_t placeDecimal = 2);
std::string GetUnitNumber(std::integral auto number) {
    return number < 1000 ? FormatValue(number) : GetUnitNumber(static_cast<double>(number));
}

/// `mantissa` times 1000 to the `unit`, the form of the server's damage fields.
struct SplitNumber {
    double mantissa = 0;
    int32_t unit = 0;
};
/// Zero for a number that is not positive and finite.
SplitNumber GetSplitNumber(double number);
double GetNumber(double number, int32_t numberWeight);

template <class T>
struct Band {
    int32_t index = -1;
    T low{};
    T high{};
};

/// Where `exp` lies among rising thresholds. Below the first is still band 0; at or beyond the last, low equals high.
template <class List, class T = typename List::value_type>
Band<T> GetIndex(const List& list, auto exp) {
    const auto count = static_cast<int32_t>(list.size());
    if (count < 2)
        return {};
    for (int32_t i = 1; i < count; ++i)
        if (static_cast<long double>(exp) < list[i] || list[i] < list[i - 1])
            return {i - 1, list[i - 1], list[i]};
    return {count - 1, list[count - 1], list[count - 1]};
}

// Time. "Now" is the server's.

/// "3 hours ago".
std::string TimeLaterString(DateTime dateTime);
/// "(UTC+5:30)"; empty at UTC.
std::string OffsetUTC();
/// From yyyyMMdd and HHmmss; nothing when there is no such moment.
std::optional<DateTime> TryGetDateTime(int32_t date, int32_t time);
/// The same, with the minimum date for nothing.
DateTime GetDateTime(int32_t date, int32_t time);
TimeSpan GetRemainTime(DateTime expireTime);
/// When the buff of a shop row began; the minimum date when it has none.
DateTime GetStartTime(int32_t shopID, DateTime expireTime);

// Colours and curves.

/// From 0xRRGGBB.
Color FromRGB(uint32_t color);

template <class Point>
Point BezierCurve(Point p0, Point p1, Point p2, Point p3, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// Scene objects.

/// The object itself, or else its first descendant of that name.
Ref<SceneObject> FindChildByName(std::string_view ThisName, const Ref<SceneObject>& ThisGObj);
/// An active object, or a new root.
Ref<SceneObject> FindOrCreate(std::string_view name);
/// For what a template may leave out: shows or hides an object, or a component's object, if there is one.
template <class T>
void SetActive(const Ref<T>& target, bool active) {
    if (!target)
        return;
    if constexpr (std::is_same_v<T, SceneObject>)
        target->SetActive(active);
    else
        target->Object()->SetActive(active);
}
/// Hides now what is destroyed at the end of the frame.
void HideDestroy(Ref<SceneObject> go);
void DestroyAllChild(const Ref<SceneObject>& trans, const Ref<SceneObject>& except);
void DestroyAllChild(const Ref<SceneObject>& trans, int32_t startIndex = 0);
void DestroyActiveChild(const Ref<SceneObject>& trans, int32_t startIndex = 0);
/// Always-on-top objects stay above it.
void SetAsLastSibling(const Ref<SceneObject>& transform);

// Scroll views. One whose content fits stays at its start.

/// Sideways, to the active child of that number, or else to the last.
void ScrollTo(const Ref<ScrollView>& orig, int32_t index);
void SnapHorizontal(const Ref<ScrollView>& orig, float cellSizeX, float spacing, int32_t snapindex);
void SnapVertical(const Ref<ScrollView>& orig, float cellSizeY, float spacing, int32_t snapindex);

// Tasks.

/// A new number at each call.
int32_t CoroutineIndex();
Task WaitForSeconds(Callback<> routine, float delay);
/// Calls `routine` in the very frame in which `func` gives true.
Task WaitForCondition(Delegate<bool()> func, Callback<> routine);

} // namespace GameUtils
