/*
 * Moves the battle's camera rig and copies the pose of cameraSpot to the scene camera in every
 * frame. OnLateUpdate steps zoom and shake, then follows, then poses the camera, so the pose has
 * this frame's values; a drag is handled last and counts from the next frame. Changes to the field
 * of view run as tasks beside this. fovState names the task that may write it, and a task that
 * loses it drops out of its loop.
 */
#include "battle/camera/CameraManager.h"

#include "battle/actors/entities/Entity.h"
#include "battle/effects/FxObject.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/os/files/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/world/Camera.h"
#include "engine/world/PostEffects.h"
#include "engine/world/navigation/Collider.h"
#include "engine/world/navigation/WalkableArea.h"
#include "flow/state/GameData.h"
#include "flow/state/UserSetting.h"

DEFINE_TYPE(CameraManager);

namespace {

constexpr std::string_view kZoomPreference = "CameraSet";
constexpr int32_t kNearZoom = 0;
constexpr int32_t kDefaultZoom = 1;
constexpr int32_t kFarZoom = 2;
/// The share of the way that following and zooming cover in a second, at their starting pace.
constexpr float kEasingRate = 10;
// Easing covers a share of what is left and would hardly ever arrive, so the last bit is a jump.
constexpr float kZoomArrivalDegrees = 0.01f;
constexpr float kGroundSearchRange = 10;
constexpr float kShakeUnit = 0.2f;

constexpr float kWalkingFOV = 80;
constexpr float kSkillFOVSeconds = 0.35f;
constexpr float kSkillFOVHold = 0.15f;
constexpr float kGlideSeconds = 0.5f;

constexpr float kDragDegreesPerPixel = 0.5f;
constexpr float kLowestPitch = -36;
constexpr float kHighestPitch = 25;

bool IsPowerSaving() {
    return GameData::Inst()->isPowerSaving;
}

bool WantsCameraMotion() {
    return !IsPowerSaving() && UserSetting::data.Shake() != 0;
}

} // namespace

void CameraManager::OnCreate() {
    Inst = this;
    zoomIndex = SavedZoomIndex();
    // Takes the saved pose at once, without easing. cameraSet needs at least two poses, since the
    // fallback index is 1.
    cameraSpot->SetPosition(cameraSet.at(zoomIndex)->Position());
    cameraSpot->SetRotation(cameraSet.at(zoomIndex)->Rotation());
}

// The scene camera

void CameraManager::SetSceneCamera() {
    if (sceneCamera)
        Log::Error("SceneCamera not deleted");
    const std::vector<Ref<SceneObject>> tagged = Scene::FindObjectsWithTag("SceneCamera");
    if (tagged.size() > 1)
        Log::Error("SceneCamera count is over 1");
    for (const Ref<SceneObject>& object : tagged)
        if (const Ref<Camera> camera = object->GetComponent<Camera>();
            camera && camera->Enabled() && camera != sceneCamera)
            AdoptCamera(camera);

    for (const Ref<SceneObject>& object : Scene::FindObjectsWithTag("CameraBorder")) {
        // The first tagged object with a collider decides. Its box is flattened, so its lowest
        // world z becomes the rect's y.
        if (const Ref<Collider> box = object->GetComponent<Collider>()) {
            cameraBorder = Rect::FromCorners(box->WorldBounds().Min().Xz(), box->WorldBounds().Max().Xz());
            break;
        }
    }
}

void CameraManager::AdoptCamera(const Ref<Camera>& camera) {
    // Must come first, as the option setters below work on sceneCamera.
    sceneCamera = camera;
    if (const Ref<Camera> main = Camera::Main()) {
        main->SetFieldOfView(camera->FieldOfView());
        camera->AddToStack(main);
    }
    // The new camera arrives with its scene's own settings, so the player's options are applied to
    // it again.
    const UserSetting& options = UserSetting::data;
    SetQuality(options.Quality());
    SetShadow(options.IsShadowCast());
    SetEffect(options.Effect() != 0);
    SetActiveSceneCamera();
    if (const Ref<AudioListener> listener = camera->GetComponent<AudioListener>())
        listener->SetEnabled(false);
    RestoreZoomIndex();
}

void CameraManager::SetActiveSceneCamera() {
    if (sceneCamera)
        sceneCamera->Object()->SetActive(!IsPowerSaving());
}

bool CameraManager::IsTargetVisible(Vec3 point) const {
    return sceneCamera && sceneCamera->ViewFrustum().Contains(point);
}

void CameraManager::SetQuality(int32_t quality) {
    if (const Ref<PostEffects> volume = sceneCamera ? sceneCamera->GetComponent<PostEffects>() : nullptr)
        volume->profile.depthOfField = quality != 0;
}

void CameraManager::SetShadow(bool shadow) {
    if (sceneCamera)
        sceneCamera->SetRendersShadows(shadow);
}

void CameraManager::SetEffect(bool effect) {
    if (!sceneCamera)
        return;
    constexpr uint32_t kBit = 1u << FxObject::kLayer;
    // Only the effects' bit changes, so the other layers stay as the scene set them.
    const uint32_t mask = sceneCamera->CullingMask();
    sceneCamera->SetCullingMask(effect ? mask | kBit : mask & ~kBit);
}

// Zoom sets

int32_t CameraManager::UsableZoomIndex(int32_t index) const {
    // An index outside the set, such as -1 or an outdated saved one, gives the default and not the
    // nearest end.
    return InRange(index, cameraSet.size()) ? index : kDefaultZoom;
}

int32_t CameraManager::SavedZoomIndex() const {
    return UsableZoomIndex(Prefs::GetInt(kZoomPreference, kDefaultZoom));
}

void CameraManager::SetZoomIndex(int32_t index, bool temporarily) {
    // StepZoom eases from wherever the spot is now, so a new change may interrupt one under way.
    zoom = ZOOM::CHANGE;
    zoomIndex = UsableZoomIndex(index);
    if (temporarily)
        return;
    Prefs::SetInt(kZoomPreference, zoomIndex);
    Prefs::Save();
}

void CameraManager::RestoreZoomIndex() {
    // Compared first, so that a zoom already at the saved index is not started again.
    if (SavedZoomIndex() != zoomIndex)
        SetZoomIndex(SavedZoomIndex(), true);
}

// Moving

void CameraManager::SetPosition(Vec3 position) {
    // Otherwise Follow would draw the rig back to the actor in the next frame.
    followEntity = nullptr;
    Object()->SetPosition(WalkableArea::NearestPoint(position, kGroundSearchRange).value_or(position));
}

void CameraManager::ShakeCamera(float _strength, float DurationUnit) {
    if (!shakeEnable || !WantsCameraMotion())
        return;
    shake = true;
    shakeStart = 0;
    shakeDuration = DurationUnit;
    shakePosition = Vec3(random.InUnitDisc());
    shakeStrength = _strength;
}

void CameraManager::OnLateUpdate() {
    // At 60 frames a second this is about 0.167. The cap makes a frame longer than 0.1 seconds
    // land on the goal and not beyond it.
    const float share = std::min(Time::Delta() * kEasingRate, 1.0f);
    if (zoom == ZOOM::CHANGE)
        StepZoom(share);
    if (shake)
        StepShake();
    Follow(share);
    if (sceneCamera)
        PoseSceneCamera();
    if (cameraMove)
        DragRotation();
}

void CameraManager::StepZoom(float share) {
    const SceneObject& set = *cameraSet[zoomIndex];
    const Vec3 angles = cameraSpot->LocalEulerAngles();
    // Pitch alone decides arrival, so poses of equal pitch are switched without easing. At a share
    // of 0.167 a gap of 10 degrees shrinks to 8.3, then 6.9, and is below 0.01 after 38 frames.
    if (std::abs(set.LocalEulerAngles().x - angles.x) > kZoomArrivalDegrees) {
        cameraSpot->SetLocalEulerAngles(Lerp(angles, set.LocalEulerAngles(), share));
        cameraSpot->SetLocalPosition(Lerp(cameraSpot->LocalPosition(), set.LocalPosition(), share));
    } else {
        cameraSpot->SetLocalRotation(set.LocalRotation());
        cameraSpot->SetLocalPosition(set.LocalPosition());
        zoom = ZOOM::NONE;
    }
}

void CameraManager::StepShake() {
    shakeStart += Time::Delta();
    // A shake ends early when nothing is followed. One that goes on has a duration above zero,
    // which PoseSceneCamera relies on when it divides by it.
    shake = shakeEnable && followEntity && shakeStart < shakeDuration;
}

void CameraManager::Follow(float share) {
    Vec3 position = Object()->Position();
    if (followEntity)
        position = Lerp(position, followEntity->Position(), share);
    // Applies to a rig that follows nobody as well. The clamped position is stored, so the next
    // frame eases from the border.
    if (cameraBorder != Rect()) {
        position.x = Clamp(position.x, cameraBorder.x, cameraBorder.XMax());
        position.z = Clamp(position.z, cameraBorder.y, cameraBorder.YMax());
    }
    Object()->SetPosition(position);
}

void CameraManager::PoseSceneCamera() {
    // Starts afresh from the spot in every frame, so shake offsets never add up. With the curve at
    // 0.5 and a strength of 2, the offset is 0.5 * 0.2 * 2 = 0.2 times the direction.
    Vec3 position = cameraSpot->Position();
    if (shake)
        position += shakePosition * (curveShake.Evaluate(shakeStart / shakeDuration) * kShakeUnit * shakeStrength);
    sceneCamera->Object()->SetPosition(position);
    sceneCamera->Object()->SetRotation(cameraSpot->Rotation());
    // The tasks write only the scene camera's field of view, so the overlays must copy it to line
    // up.
    for (const Ref<Camera>& overlay : sceneCamera->Stack())
        if (overlay)
            overlay->SetFieldOfView(sceneCamera->FieldOfView());
}

void CameraManager::DragRotation() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::WasPointerPressed()) {
        keyDown = true;
        // Makes the first turn of a drag zero, wherever the pointer was before.
        lastPointer = pointer;
        cameraRotation = Object()->EulerAngles();
        // Brings the pitch to a signed angle: 350 becomes -10. Left at 350, it would be clamped to
        // 25 and the view would jump.
        cameraRotation.x = DeltaAngle(0, cameraRotation.x);
    }
    if (Input::WasPointerReleased())
        keyDown = false;
    if (!keyDown)
        return;
    // The exchange gives the old pointer and stores the new one. Moving 20 pixels sideways turns
    // the rig by 10 degrees.
    const Vec2 turn = (pointer - std::exchange(lastPointer, pointer)) * kDragDegreesPerPixel;
    cameraRotation.x = Clamp(cameraRotation.x - turn.y, kLowestPitch, kHighestPitch);
    cameraRotation.y = Repeat(cameraRotation.y + turn.x, 360);
    Object()->SetEulerAngles(cameraRotation);
}

// The field of view

bool CameraManager::MayChangeFOV() const {
    return enableCameraMove && sceneCamera && WantsCameraMotion();
}

void CameraManager::EnableCameraMove(bool enable) {
    enableCameraMove = enable;
    if (enable)
        return;
    // Both tasks stop before the reset, or they would write over the default.
    skillRoutine.Stop();
    moveRoutine.Stop();
    if (sceneCamera)
        sceneCamera->SetFieldOfView(defaultFOV);
}

void CameraManager::SkillFOV(int32_t nTargetFOV) {
    const auto target = static_cast<float>(nTargetFOV);
    // The nearest set is not narrowed and the farthest not widened. With a default of 55, a target
    // of 40 is ignored at index 0 and one of 70 at index 2, while index 1 takes both.
    const bool isBeyondZoom =
        (zoomIndex == kNearZoom && target < defaultFOV) || (zoomIndex == kFarZoom && target > defaultFOV);
    if (!MayChangeFOV() || isBeyondZoom)
        return;
    skillRoutine.Stop();
    // Takes the field of view from a walking glide, which ends when it next checks its ownership.
    fovState = FOVSTATE::SKILL;
    skillRoutine = StartTask(RunSkillFOV(target));
}

void CameraManager::MoveFOV(bool bIncrease) {
    // The far set is never widened, but a view that was widened before the change to it must come back.
    const bool isBeyondZoom = zoomIndex == kFarZoom && (bIncrease || fovState != FOVSTATE::MOVE);
    if (!MayChangeFOV() || isBeyondZoom)
        return;
    moveRoutine.Stop();
    fovState = FOVSTATE::MOVE;
    moveRoutine = StartTask(GlideFOV(FOVSTATE::MOVE, bIncrease ? kWalkingFOV : defaultFOV));
}

Task CameraManager::RunSkillFOV(float target) {
    const float start = sceneCamera->FieldOfView();
    for (float elapsed = 0; elapsed < kSkillFOVSeconds && OwnsFOV(FOVSTATE::SKILL);) {
        elapsed += Time::Delta();
        // Unclamped, so the curve may overshoot: from 55 to 45, a value of 1.2 gives 43.
        sceneCamera->SetFieldOfView(LerpUnclamped(start, target, curveFOV.Evaluate(elapsed / kSkillFOVSeconds)));
        co_await NextFrame{};
    }
    co_await Seconds{kSkillFOVHold};
    // Having lost ownership during the change or the hold, this glide ends without writing
    // anything.
    co_await GlideFOV(FOVSTATE::SKILL, defaultFOV);
}

Task CameraManager::GlideFOV(FOVSTATE owner, float target) {
    // The camera may have gone during the hold before this. The loop then does not run, and the
    // start value is not used.
    const float start = sceneCamera ? sceneCamera->FieldOfView() : target;
    for (float elapsed = 0; elapsed < kGlideSeconds && OwnsFOV(owner);) {
        elapsed += Time::Delta();
        sceneCamera->SetFieldOfView(LerpUnclamped(start, target, elapsed / kGlideSeconds));
        co_await NextFrame{};
    }
}
