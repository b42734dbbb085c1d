#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

void SceneObject::SetLocalPosition(Vec3 value) {
    if (std::exchange(localPosition, value) != value)
        PoseChanged();
}

void SceneObject::SetLocalRotation(Quat value) {
    if (std::exchange(localRotation, value) != value)
        PoseChanged();
}

void SceneObject::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value)
        PoseChanged();
}

Vec3 SceneObject::Position() const {
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(Quat value) {
    SetLocalRotation(parent ? parent->Rotation().Inverse() * value : value);
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::LookAt(Vec3 point) {
    if (const Vec3 direction = point - Position(); direction.Normalized() != Vec3::Zero())
        SetRotation(Quat::LookRotation(direction));
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = Quat::AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation((turn * Rotation()).Normalized());
}

const Mat4& SceneObject::LocalToWorld() const {
    if (!std::exchange(worldPoseValid, true)) {
        const Mat4 local = Mat4::Trs(localPosition, localRotation, localScale);
        localToWorld = parent ? parent->LocalToWorld() * local : local;
    }
    return localToWorld;
}

namespace {

/// `turn.Inverse() * point`, bit for bit. Turned back by no turn, a finite point comes out as it went in, but with
/// every zero positive; most parents of a moving object do not turn, and this spares them the product.
Vec3 TurnBack(Quat turn, Vec3 point) {
    if (turn.x != 0 || turn.y != 0 || turn.z != 0 || turn.w != 1 || !std::isfinite(point.x) ||
        !std::isfinite(point.y) || !std::isfinite(point.z))
        return turn.Inverse() * point;
    for (const int axis : {0, 1, 2})
        if (point[axis] == 0)
            point[axis] = 0;
    return point;
}

} // namespace

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    Vec3 local = TurnBack(localRotation, (parent ? parent->InverseTransformPoint(world) : world) - localPosition);
    // A division by 1 changes nothing, and costs as much as any other.
    for (const int axis : {0, 1, 2})
        if (localScale[axis] != 1)
            local[axis] = localScale[axis] != 0 ? local[axis] / localScale[axis] : 0;
    return local;
}

void SceneObject::PoseChanged() {
    InvalidateWorldPose();
    if (poseListeners > 0)
        NotifyComponents(&Component::OnPoseChanged);
}

// Below an invalid pose all are invalid, so moving a subtree that nobody looks at costs nothing.
void SceneObject::InvalidateWorldPose() {
    if (std::exchange(worldPoseValid, false))
        for (SceneObject* child : children)
            child->InvalidateWorldPose();
}
