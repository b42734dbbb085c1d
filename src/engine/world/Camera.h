#pragma once

#include "engine/Prelude.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

class RenderTexture;

/// Looks along its object's +z. While enabled it draws the meshes, particles and world-space canvases on the layers of
/// its mask, lit by the `Lighting` on the same object. One that keeps to its own scene draws nothing of the others,
/// so that a scene loaded beside another can be shown on its own.
class Camera : public Component {
public:
    NESTED_ENUM(AntiAliasing, None, Fast, Fine);

    /// The first enabled camera whose object is tagged "MainCamera"; empty if there is none.
    static Ref<Camera> Main();
    /// The camera through which `object` is seen: the first enabled one that keeps to the object's scene, or else
    /// Main().
    static Ref<Camera> Seeing(const SceneObject& object);

    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    /// One bit for each layer.
    uint32_t CullingMask() const { return cullingMask; }
    void SetCullingMask(uint32_t mask) { cullingMask = mask; }
    bool Sees(int32_t layer) const { return (cullingMask >> layer & 1) != 0; }
    /// Its layer is in the mask, and it lies in this camera's scene when the camera keeps to it.
    bool Sees(const SceneObject& object) const;
    bool KeepsToOwnScene() const { return ownScene; }
    void SetKeepsToOwnScene(bool value) { ownScene = value; }
    Color Background() const { return background; }
    void SetBackground(Color color) { background = color; }
    bool RendersShadows() const { return shadows; }
    void SetRendersShadows(bool value) { shadows = value; }

    // Kept for the options that set them; the renderer uses neither.
    bool PostProcessing() const { return postProcessing; }
    void SetPostProcessing(bool value) { postProcessing = value; }
    AntiAliasing AntiAliasingMode() const { return antiAliasing; }
    void SetAntiAliasingMode(AntiAliasing mode) { antiAliasing = mode; }

    /// Null for the screen.
    Shared<RenderTexture> Target() const { return target; }
    void SetTarget(Shared<RenderTexture> texture) { target = std::move(texture); }

    /// An overlay draws only as part of another camera's stack, on top of that one's picture.
    bool IsOverlay() const { return overlay; }
    const std::vector<Ref<Camera>>& Stack() const { return stack; }
    /// Makes `camera` an overlay.
    void AddToStack(const Ref<Camera>& camera);

    Mat4 WorldToClip() const;
    Frustum ViewFrustum() const { return Frustum::FromMatrix(WorldToClip()); }
    /// In pixels of the target from its bottom left, with z the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Ray ScreenToRay(Vec2 point) const;
    /// How large one world unit at `point` comes out.
    float PixelsPerUnitAt(Vec3 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 PixelSize() const;
    float UsableFieldOfView() const;
    /// The distance, in pixels, at which a unit covers one pixel.
    float FocalLength() const;

    float fieldOfView = 60;
    float near = 0.3f;
    float far = 200;
    uint32_t cullingMask = ~0u;
    Color background = Color::Black();
    bool shadows = true;
    bool overlay = false;
    bool ownScene = false;
    bool postProcessing = false;
    AntiAliasing antiAliasing = AntiAliasing::None;
    Shared<RenderTexture> target;
    std::vector<Ref<Camera>> stack;

    REFLECT(Camera, Component,
            FIELDS(fieldOfView, near, far, cullingMask, background, shadows, overlay, ownScene, postProcessing,
                   antiAliasing));
};
