#pragma once

#include "engine/Prelude.h"
#include "engine/base/Random.h"
#include "engine/math/Curve.h"
#include "engine/math/Rect.h"

class Camera;
class Entity;

/// The battle's camera rig. It follows an actor, and drives the camera that each zone's scene brings along.
class CameraManager : public Component {
public:
    NESTED_ENUM(ZOOM, NONE, CHANGE);
    /// Which routine may change the field of view.
    NESTED_ENUM(FOVSTATE, NONE, SKILL, MOVE);
    /// The developer panel's names of the camera's anti-aliasing modes.
    NESTED_ENUM(AA, None, FXAA, SMAA, MAX);

    /// Empty while no battle scene is loaded.
    static inline Ref<CameraManager> Inst;

    /// Takes over the camera and the border of a zone scene that was just loaded.
    void SetSceneCamera();
    const Ref<Camera>& SceneCamera() const { return sceneCamera; }
    /// Turns the scene camera off during power saving, and on again after it.
    void SetActiveSceneCamera();
    bool IsTargetVisible(Vec3 point) const;

    // The player's options.
    void SetQuality(int32_t quality);
    void SetShadow(bool shadow);
    void SetEffect(bool effect);

    /// 0 is the nearest.
    int32_t ZoomIndex() const { return zoomIndex; }
    /// Unless `temporarily`, it is saved as the player's choice...
    void SetZoomIndex(int32_t index, bool temporarily);
    /// ...to which this goes back.
    void RestoreZoomIndex();

    void SetEntity(const Ref<Entity>& entity) { followEntity = entity; }
    /// Stops following, and stands on the walkable ground nearest to `position`.
    void SetPosition(Vec3 position);

    // These three do nothing during power saving or with the shake option off.

    /// Replaces any shake under way.
    void ShakeCamera(float _strength, float DurationUnit);
    /// Goes to that field of view, holds it for a moment, and comes back.
    void SkillFOV(int32_t nTargetFOV);
    /// Widens the view while the character walks.
    void MoveFOV(bool bIncrease);
    /// While this is off, the field of view stays at its default.
    void EnableCameraMove(bool enable);

    // Developer panels, for use inside a DevGui window.
    void OnGUICameraControll();
    void OnGUICameraMove();
    void OnGUIPostProcess();

    Ref<Entity> followEntity;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    int32_t UsableZoomIndex(int32_t index) const;
    int32_t SavedZoomIndex() const;
    void AdoptCamera(const Ref<Camera>& camera);
    void StepZoom(float share);
    void StepShake();
    void Follow(float share);
    void PoseSceneCamera();
    void DragRotation();

    bool MayChangeFOV() const;
    bool OwnsFOV(FOVSTATE state) const { return fovState == state && sceneCamera; }
    Task RunSkillFOV(float target);
    Task GlideFOV(FOVSTATE owner, float target);

    ZOOM zoom = ZOOM::NONE;
    int32_t zoomIndex = 0;
    Ref<Camera> sceneCamera;
    /// Where the scene camera is put in every frame.
    Ref<SceneObject> cameraSpot;
    /// The poses that `cameraSpot` moves between.
    std::vector<Ref<SceneObject>> cameraSet;

    bool shake = false;
    /// The amplitude over a shake's progress.
    Curve curveShake;
    float shakeDuration = 0;
    /// The direction of the shake.
    Vec3 shakePosition;
    /// Seconds into it.
    float shakeStart = 0;
    bool shakeEnable = true;
    float shakeStrength = 1;
    /// Not the battle's stream, which an option must not disturb.
    RandomStream random;

    /// Where the rig may stand, with y for the world's z. All zeros for anywhere.
    Rect cameraBorder;

    FOVSTATE fovState = FOVSTATE::NONE;
    /// How far a skill has changed the field of view, over that change's progress.
    Curve curveFOV;
    TaskHandle skillRoutine;
    TaskHandle moveRoutine;
    bool enableCameraMove = false;
    float defaultFOV = 55;

    /// Whether dragging turns the rig.
    bool cameraMove = false;
    bool keyDown = false;
    Vec3 cameraRotation;
    Vec2 lastPointer;

    REFLECT(CameraManager, Component, FIELDS(cameraSpot, cameraSet, curveShake, curveFOV, defaultFOV));
};
