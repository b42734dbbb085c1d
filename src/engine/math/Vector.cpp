/*
 * Steps, limits, projects and smooths vectors, measures angles between them, and converts them to
 * and from text. The flat versions of stepping, limiting and angles lift their input to Vec3 with
 * z at 0, so the rule is written once.
 */
#include "engine/math/Vector.h"

#include "engine/math/NumberList.h"

namespace {

template <class Vector>
bool ParseAxes(std::string_view text, Vector& value, int axisCount) {
    const auto numbers = ParseNumberList(text);
    if (!numbers || (numbers->size() != 1 && std::ssize(*numbers) != axisCount))
        return false;
    // The count was checked before the first write, so a refused text changes nothing. With one
    // number the remainder is always 0, which repeats it on every axis.
    for (int axis = 0; axis < axisCount; ++axis)
        value[axis] = (*numbers)[axis % numbers->size()];
    return true;
}

} // namespace

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return MoveTowards(Vec3(current), Vec3(target), maxStep).Xy();
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = Distance(current, target);
    return distance == 0 || distance <= maxStep ? target : current + (target - current) / distance * maxStep;
}

Vec2 ClampLength(Vec2 vector, float maxLength) {
    return ClampLength(Vec3(vector), maxLength).Xy();
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    // Comparing squares spares the root for vectors already within the limit.
    return vector.SqrLength() > maxLength * maxLength ? vector.Normalized() * maxLength : vector;
}

float Angle(Vec2 from, Vec2 to) {
    return Angle(Vec3(from), Vec3(to));
}

float Angle(Vec3 from, Vec3 to) {
    const float lengths = std::sqrt(from.SqrLength() * to.SqrLength());
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    return lengths > 0 ? std::acos(Clamp(Dot(from, to) / lengths, -1, 1)) * kRadToDeg : 0;
}

float SignedAngle(Vec2 from, Vec2 to) {
    // About +z, a turn from x to y counts as positive.
    return SignedAngle(Vec3(from), Vec3(to), Vec3::Forward());
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Sign counts zero as positive, so opposite vectors give +180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 Project(Vec3 vector, Vec3 onto) {
    const Vec3 direction = onto.Normalized();
    return direction * Dot(vector, direction);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    // A zero normal projects to zero, which leaves the vector unchanged.
    return vector - Project(vector, normal);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    // Each axis has its own spring, so one may reach its target and stop before the others.
    for (int axis = 0; axis < 3; ++axis)
        current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    return current;
}

bool FromText(std::string_view text, Vec2& value) {
    return ParseAxes(text, value, 2);
}

bool FromText(std::string_view text, Vec3& value) {
    return ParseAxes(text, value, 3);
}

std::string ToText(const Vec2& value) {
    return FormatNumberList({value.x, value.y});
}

std::string ToText(const Vec3& value) {
    return FormatNumberList({value.x, value.y, value.z});
}
