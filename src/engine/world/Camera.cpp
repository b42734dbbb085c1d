/*
 * Finds the enabled camera that an object is seen through, and turns world points into pixels and
 * back. The matrix and the point conversions both go through PixelSize and the clamped field of
 * view, which is what keeps them in agreement. Cameras are looked up in a list that OnEnable and
 * OnDisable maintain, so a disabled one is not found.
 */
#include "engine/world/Camera.h"

#include "engine/render/Screen.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/EnabledList.h"

DEFINE_TYPE(Camera);

Ref<Camera> Camera::Main() {
    for (Camera* camera : EnabledList<Camera>::View())
        if (camera->Object()->Tag() == "MainCamera")
            return camera;
    return {};
}

Ref<Camera> Camera::Seeing(const SceneObject& object) {
    const Scene* scene = object.GetScene();
    for (Camera* camera : EnabledList<Camera>::View())
        if (camera->ownScene && camera->Object()->GetScene() == scene)
            return camera;
    return Main();
}

bool Camera::Sees(const SceneObject& object) const {
    return Sees(object.Layer()) && (!ownScene || object.GetScene() == Object()->GetScene());
}

void Camera::AddToStack(const Ref<Camera>& camera) {
    camera->overlay = true;
    // Dropping an earlier entry first means that adding a camera again moves it to the end instead
    // of listing it twice. Dead references go in the same pass.
    std::erase_if(stack, [&](const Ref<Camera>& other) { return !other || other == camera; });
    stack.push_back(camera);
}

Mat4 Camera::WorldToClip() const {
    const Vec2 size = PixelSize();
    return Mat4::Perspective(UsableFieldOfView(), size.x / size.y, near, far) *
           Mat4::Trs({}, Object()->Rotation().Inverse(), Vec3::One()) * Mat4::Translate(-Object()->Position());
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = Object()->Rotation().Inverse() * (point - Object()->Position());
    // A point level with the camera would divide by zero, so it lands on the centre.
    const Vec2 fromCenter = seen.z == 0 ? Vec2() : seen.Xy() * (FocalLength() / seen.z);
    return Vec3(PixelSize() / 2 + fromCenter, seen.z);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec3 seen((point.Xy() - PixelSize() / 2) * (point.z / FocalLength()), point.z);
    return Object()->Position() + Object()->Rotation() * seen;
}

Ray Camera::ScreenToRay(Vec2 point) const {
    const Vec3 seen(point - PixelSize() / 2, FocalLength());
    return {Object()->Position(), Object()->Rotation() * seen.Normalized()};
}

float Camera::PixelsPerUnitAt(Vec3 point) const {
    // The near distance is the floor, which keeps the result finite and positive for points beside
    // or behind the camera.
    return FocalLength() / std::max(WorldToScreen(point).z, near);
}

void Camera::OnEnable() {
    EnabledList<Camera>::Add(this);
}

void Camera::OnDisable() {
    EnabledList<Camera>::Remove(this);
}

Vec2 Camera::PixelSize() const {
    return Max(target ? Vec2(target->Width(), target->Height()) : Screen::Size(), Vec2::One());
}

float Camera::UsableFieldOfView() const {
    return Clamp(fieldOfView, 1, 179);
}

float Camera::FocalLength() const {
    // At 90 degrees and 1080 pixels of height this is 540 / tan(45°) = 540.
    return PixelSize().y / 2 / std::tan(UsableFieldOfView() / 2 * kDegToRad);
}
