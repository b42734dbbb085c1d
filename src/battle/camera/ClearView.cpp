#include "battle/camera/ClearView.h"

#include "battle/actors/entities/EntityConjurant.h"
#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMonster.h"
#include "battle/actors/entities/EntityPlayer.h"
#include "battle/camera/CameraManager.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Model.h"

DEFINE_TYPE(ClearView);

namespace {

/// How much nearer to the camera than the hero an actor must stand, in metres, so that one beside the hero does not
/// count.
constexpr float kDepthMargin = 0.1f;

/// Also below inactive objects, when asked: a pooled actor must come back unfaded.
void ForEachMesh(const SceneObject& object, bool activeOnly, const auto& visit) {
    if (activeOnly && !object.ActiveInHierarchy())
        return;
    if (const Ref<MeshRenderer> mesh = object.GetComponent<MeshRenderer>())
        visit(*mesh);
    for (const SceneObject* child : object.ChildrenView())
        ForEachMesh(*child, activeOnly, visit);
}

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.width * rect.height;
}

} // namespace

float ClearView::ShareOf(const Ref<Entity>& actor) const {
    const auto found = std::ranges::find(faded, actor, &Faded::actor);
    return found != faded.end() ? found->share : 1;
}

void ClearView::OnLateUpdate() {
    const Ref<CameraManager> rig = CameraManager::Inst;
    const Ref<Camera> camera = rig ? rig->SceneCamera() : Ref<Camera>();
    before.clear();
    if (camera && camera->IsActiveAndEnabled() && rig->followEntity)
        if (const std::optional<Sight> hero = SightOf(*camera, *rig->followEntity))
            FindThoseBefore(*camera, *hero, rig->followEntity);

    for (const Ref<Entity>& actor : before)
        if (std::ranges::find(faded, actor, &Faded::actor) == faded.end())
            faded.push_back({actor, 1});
    const float step = fadeTime > 0 ? Time::UnscaledDelta() / fadeTime * (1 - fadedShare) : 1;
    for (Faded& each : faded) {
        if (!each.actor)
            continue;
        const bool inTheWay = std::ranges::find(before, each.actor) != before.end();
        each.share = MoveTowards(each.share, inTheWay ? fadedShare : 1, step);
        Apply(each);
    }
    std::erase_if(faded, [](const Faded& each) { return !each.actor || each.share >= 1; });
}

void ClearView::OnDisable() {
    for (Faded& each : faded) {
        each.share = 1;
        if (each.actor)
            Apply(each);
    }
    faded.clear();
}

void ClearView::FindThoseBefore(const Camera& camera, const Sight& hero, const Ref<Entity>& followed) {
    const Ref<EntityManager> actors = EntityManager::Get();
    if (!actors)
        return;
    const auto consider = [&](const Ref<Entity>& actor) {
        if (actor && actor != followed && StandsBefore(camera, *actor, hero))
            before.push_back(actor);
    };
    // A boss is what the fight is about, and stays whole wherever it stands.
    for (const Ref<EntityMonster>& monster : actors->GetMonsterList())
        if (monster && !monster->IsBoss())
            consider(monster);
    for (const Ref<EntityPlayer>& player : actors->GetPlayerList())
        consider(player);
    for (const Ref<EntityConjurant>& ally : actors->GetConjurantList())
        consider(ally);
}

/// The meshes that cast no shadow, such as the round one below a figure, give it no shape. The depth is where the actor
/// stands, along the ground: the camera looks down, so a tall figure's top is nearer to it than the feet of one in
/// front of it.
std::optional<ClearView::Sight> ClearView::SightOf(const Camera& camera, const Entity& actor) {
    std::optional<Rect> area;
    ForEachMesh(*actor.Object(), true, [&](MeshRenderer& mesh) {
        const Model* model = mesh.GetModel();
        if (!mesh.Enabled() || !mesh.CastsShadows() || !model || model->vertices.empty())
            return;
        const Bounds bounds = model->bounds.Transformed(mesh.Object()->LocalToWorld());
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 toCorner(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const Vec3 seen = camera.WorldToScreen(bounds.center + toCorner * bounds.Extents());
            if (seen.z <= 0)
                continue;
            const Rect point{seen.x, seen.y, 0, 0};
            area = area ? Rect::FromCorners(Min(area->Min(), point.Min()), Max(area->Max(), point.Max())) : point;
        }
    });
    if (!area)
        return std::nullopt;
    const SceneObject& eye = *camera.Object();
    const Vec3 ahead = Vec3(eye.Forward().x, 0, eye.Forward().z).Normalized();
    return Sight{*area, Dot(actor.Position() - eye.Position(), ahead)};
}

bool ClearView::StandsBefore(const Camera& camera, const Entity& actor, const Sight& hero) const {
    if (!actor.Object()->ActiveInHierarchy())
        return false;
    const std::optional<Sight> sight = SightOf(camera, actor);
    return sight && sight->depth + kDepthMargin < hero.depth &&
           Area(sight->area.Intersection(hero.area)) >= leastOverlap * Area(hero.area);
}

void ClearView::Apply(const Faded& faded) {
    ForEachMesh(*faded.actor->Object(), false, [&](MeshRenderer& mesh) { mesh.GetMaterial()->fade = faded.share; });
}
