/*
 * Builds rotations from angles, axes and directions, reads angles back out of them, and blends
 * between them. Axis turns, matrix conversion and the spherical blend go through glm, with
 * components reordered on the way in and out. Input without a direction gives the identity, and
 * text carries Euler angles, not the four components.
 */
#include "engine/math/Quat.h"

#include <glm/gtc/quaternion.hpp>

namespace {

glm::quat ToGlm(Quat q) {
    // This glm constructor takes w first, while Quat keeps it last.
    return {q.w, q.x, q.y, q.z};
}

Quat FromGlm(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

glm::vec3 ToGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}

float Dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

float WrappedDegrees(float radians) {
    // Rounding must not turn a zero into 359.9999.
    constexpr float kNoise = 1e-4f;
    const float degrees = radians * kRadToDeg;
    // The inputs lie in -180..180, so adding 360 once is enough: -90 becomes 270.
    return std::abs(degrees) < kNoise ? 0 : degrees < 0 ? degrees + 360 : degrees;
}

} // namespace

Quat Quat::Euler(Vec3 degrees) {
    const Vec3 half = degrees * (kDegToRad / 2);
    // The rightmost factor turns first. EulerAngles undoes exactly this order, so the two must
    // change together.
    return Quat{0, std::sin(half.y), 0, std::cos(half.y)} * Quat{std::sin(half.x), 0, 0, std::cos(half.x)} *
           Quat{0, 0, std::sin(half.z), std::cos(half.z)};
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = axis.Normalized();
    return direction == Vec3() ? Quat() : FromGlm(glm::angleAxis(degrees * kDegToRad, ToGlm(direction)));
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    forward = forward.Normalized();
    if (forward == Vec3())
        return {};
    const Vec3 right = Cross(up, forward).Normalized();
    // Zero when `forward` runs along `up`: the roll is then open, and the shortest turn from +z
    // settles it.
    if (right == Vec3())
        return FromToRotation(Vec3::Forward(), forward);
    // The columns are where x, y and z end up. The second cross product replaces `up` by one
    // square to `forward`.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))));
}

Quat Quat::FromToRotation(Vec3 from, Vec3 to) {
    if (from.Normalized() == Vec3() || to.Normalized() == Vec3())
        return {};
    return FromGlm(glm::quat(ToGlm(from.Normalized()), ToGlm(to.Normalized())));
}

Vec3 Quat::EulerAngles() const {
    constexpr float kStraightUpOrDown = 0.999999f;
    const float sinPitch = 2 * (w * x - y * z);
    // Here yaw and roll turn about the same line, so yaw takes both: pitch 90, yaw 30, roll 10
    // reads back as 90, 20, 0. The branch also keeps asin from a sine that rounding pushed past 1.
    if (std::abs(sinPitch) > kStraightUpOrDown) {
        const float yaw = std::atan2(2 * (w * y - x * z), 1 - 2 * (y * y + z * z));
        return {sinPitch > 0 ? 90.0f : 270.0f, WrappedDegrees(yaw), 0};
    }
    return {WrappedDegrees(std::asin(sinPitch)),
            WrappedDegrees(std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y))),
            WrappedDegrees(std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z)))};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 0 ? Quat{x / length, y / length, z / length, w / length} : Quat();
}

float Angle(Quat a, Quat b) {
    const Quat turn = a.Inverse() * b;
    // q and -q are the same rotation, so the sign of w is dropped and the result stays in 0..180.
    return 2 * std::atan2(Vec3(turn.x, turn.y, turn.z).Length(), std::abs(turn.w)) * kRadToDeg;
}

Quat Lerp(Quat from, Quat to, float t) {
    const float keep = 1 - Clamp01(t);
    // A negative dot product means `to` is on the far side; negating it keeps the rotation and
    // takes the short way.
    const float take = Clamp01(t) * Sign(Dot(from, to));
    return Quat{from.x * keep + to.x * take, from.y * keep + to.y * take, from.z * keep + to.z * take,
                from.w * keep + to.w * take}
        .Normalized();
}

Quat Slerp(Quat from, Quat to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t))).Normalized();
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Equal rotations return here when the limit is not negative, before a division by zero. 90
    // degrees apart with a limit of 30 blends by a third.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

bool FromText(std::string_view text, Quat& value) {
    Vec3 degrees;
    if (!FromText(text, degrees))
        return false;
    value = Quat::Euler(degrees);
    return true;
}

std::string ToText(const Quat& value) {
    return ToText(value.EulerAngles());
}
