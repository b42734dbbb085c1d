#include "engine/widgets/Canvas.h"

#include "engine/animation/Animator.h"
#include "engine/render/Display.h"
#include "engine/render/DrawMesh.h"
#include "engine/render/Screen.h"
#include "engine/scene/ParentWatch.h"
#include "engine/time/Loop.h"
#include "engine/widgets/EventSystem.h"
#include "engine/world/Camera.h"

DEFINE_TYPE(Canvas);

namespace {

/// How far glows, shadows and outlines may reach beyond their rectangle without being culled with it.
constexpr float kCullMargin = 48;
constexpr Rect kEverywhere{-1e6f, -1e6f, 2e6f, 2e6f};

struct Registry {
    std::vector<Canvas*> enabled;
    std::vector<Canvas*> roots;
    bool rootsKnown = true;
    /// A new sorting order changes where a canvas comes, not which are roots.
    bool orderKnown = true;
    int64_t showings = 0;
    int64_t paintings = 0;
};

/// Never destroyed: canvases may outlive the statics.
Registry& Canvases() {
    static Registry& registry = *new Registry;
    return registry;
}

/// Where a root canvas comes among the others; ties go by the order in which they were shown.
std::pair<bool, int32_t> Layer(const Canvas* canvas) {
    return {!canvas->IsWorldSpace(), canvas->SortingOrder()};
}

/// Whether a canvas other than `besides` lies on `object` or below it, so that which canvases are outermost may change.
bool HoldsCanvas(const SceneObject& object, const Canvas* besides = nullptr) {
    const auto isOther = [besides](const Component* component) {
        return component != besides && component->Type().DerivesFrom(Canvas::StaticType());
    };
    return std::ranges::any_of(object.ComponentsView(), isOther) ||
           std::ranges::any_of(object.ChildrenView(),
                               [besides](const SceneObject* child) { return HoldsCanvas(*child, besides); });
}

// An object that moves may take canvases into another one or out of it. Most that move, such as effects, hold none.
void HearMove(const SceneObject& moved) {
    Registry& registry = Canvases();
    if (registry.rootsKnown && HoldsCanvas(moved))
        registry.rootsKnown = false;
}

[[maybe_unused]] const bool kWatchesMoves = (ParentWatch::Listen(HearMove), true);

Mat4 ScaleAbout(Vec2 centre, float scale) {
    return Mat4::Trs(Vec3(centre * (1 - scale)), {}, {scale, scale, 1});
}

/// `visible` is the part of the canvas that clipping leaves.
void PaintTree(DrawList& list, UIRect& box, Mat4 transform, PaintStyle style, Rect visible) {
    const std::span<Widget* const> widgets = box.Widgets();
    const Rect rect = box.PlacedRect();
    style.scale = 1;
    for (const Widget* widget : widgets)
        widget->Restyle(style);
    if (style.opacity <= 0)
        return;
    if (style.scale != 1)
        transform = transform * ScaleAbout(rect.Center(), style.scale);

    const Rect bounds = TransformedBounds(transform, rect);
    const bool inView = bounds.Expanded(kCullMargin).Overlaps(visible);
    const auto paint = [&](void (Widget::*layer)(DrawList&, const Rect&, Color)) {
        if (!inView || widgets.empty())
            return;
        list.SetTransform(transform);
        list.SetOpacity(style.opacity);
        list.SetGrayscale(style.grayscale);
        for (Widget* widget : widgets)
            (widget->*layer)(list, rect, style.tint);
    };

    const bool clips = box.ClipsChildren();
    if (clips && !inView)
        return;
    paint(&Widget::Paint);
    if (clips) {
        list.PushClip(rect);
        visible = visible.Intersection(bounds);
    }
    for (UIRect* child : box.ShownChildren())
        PaintTree(list, *child, transform * child->LocalPose(), style, visible);
    if (clips)
        list.PopClip();
    paint(&Widget::PaintOver);
}

} // namespace

std::span<Canvas* const> Canvas::Shown() {
    Registry& registry = Canvases();
    if (!std::exchange(registry.rootsKnown, true)) {
        registry.roots.clear();
        for (Canvas* canvas : registry.enabled)
            if (Of(canvas->Object()) == canvas)
                registry.roots.push_back(canvas);
        registry.orderKnown = false;
    }
    // Each canvas was shown at another count, so the order has no ties.
    if (!std::exchange(registry.orderKnown, true))
        std::ranges::sort(registry.roots, {}, RootPlace);
    return registry.roots;
}

void Canvas::LayOutAll() {
    for (Canvas* canvas : Shown())
        canvas->Box().LayOutNow();
}

/// Back to front, from the frontmost canvas that hides the screen. Those behind it are never painted.
std::span<Canvas* const> Canvas::Seen() {
    const std::span<Canvas* const> shown = Shown();
    for (size_t i = shown.size(); i-- > 0;)
        if (Display::Draws(*shown[i]->Object()) && shown[i]->HidesScreen())
            return shown.subspan(i);
    return shown;
}

bool Canvas::AnyHidesScreen() {
    const std::span<Canvas* const> seen = Seen();
    return !seen.empty() && Display::Draws(*seen.front()->Object()) && seen.front()->HidesScreen();
}

void Canvas::DrawAll() {
    Animator::ApplyCanvasPoses();
    const DrawMesh::Gathering together;
    for (Canvas* canvas : Seen())
        if (Display::Draws(*canvas->Object()) && !canvas->DrawsIntoTexture())
            canvas->Draw();
}

void Canvas::DrawSeenBy(const Camera& camera) {
    Animator::ApplyCanvasPoses();
    const DrawMesh::Gathering together;
    for (Canvas* canvas : Shown())
        if (canvas->worldSpace && Display::Draws(*canvas->Object()) && canvas->GetCamera().Get() == &camera)
            canvas->Draw();
}

bool Canvas::DrawsIntoTexture() const {
    if (!worldSpace)
        return false;
    const Ref<Camera> eye = GetCamera();
    return eye && eye->Target();
}

// By the components' types, which is quicker than casting each of them on the way up.
Ref<Canvas> Canvas::Of(const Ref<SceneObject>& object) {
    Canvas* outermost = nullptr;
    for (const SceneObject* above = object.Get(); above; above = above->Parent().Get()) {
        const std::span<Component* const> components = above->ComponentsView();
        const auto canvas = std::ranges::find_if(
            components, [](const Component* component) { return component->Type().DerivesFrom(StaticType()); });
        if (canvas != components.end())
            outermost = static_cast<Canvas*>(*canvas);
    }
    return outermost;
}

void Canvas::SetWorldSpace(bool value) {
    ChangeLayout(worldSpace, value);
    Canvases().rootsKnown = false;
}

// A number over the field takes a new order at each hit. While the roots are known and in order, the one that changed
// is only moved to its new place among them, where a sort would put it.
void Canvas::SetSortingOrder(int32_t value) {
    if (std::exchange(sortingOrder, value) == value)
        return;
    Registry& registry = Canvases();
    const auto at =
        registry.rootsKnown && registry.orderKnown ? std::ranges::find(registry.roots, this) : registry.roots.end();
    if (at == registry.roots.end()) {
        registry.orderKnown = false;
        return;
    }
    registry.roots.erase(at);
    registry.roots.insert(std::ranges::upper_bound(registry.roots, RootPlace(this), {}, RootPlace), this);
}

Ref<Camera> Canvas::GetCamera() const {
    return camera ? camera : Camera::Main();
}

float Canvas::ScaleFactor() const {
    const Vec2 screen = Max(Screen::Size(), Vec2::One());
    return worldSpace ? 1 : std::min(screen.x / kDesignSize.x, screen.y / kDesignSize.y);
}

Rect Canvas::SafeRect() {
    const Rect safe = Screen::SafeArea();
    const Vec2 origin = Box().LocalRect().Min();
    return Rect::FromCorners(origin + safe.Min() / ScaleFactor(), origin + safe.Max() / ScaleFactor());
}

Vec2 Canvas::CoverScreen() {
    const float factor = ScaleFactor();
    const Vec3 position(Screen::Size() * Box().Pivot());
    const Vec3 scale = Vec3::One() * factor;
    if (Object()->LocalPosition() != position)
        Object()->SetLocalPosition(position);
    if (Object()->LocalScale() != scale)
        Object()->SetLocalScale(scale);
    return Screen::Size() / factor;
}

std::tuple<bool, int32_t, int64_t> Canvas::RootPlace(const Canvas* canvas) {
    return {!canvas->worldSpace, canvas->sortingOrder, canvas->shownAs};
}

int64_t Canvas::Paintings() {
    return Canvases().paintings;
}

DrawList& Canvas::Painted() {
    Box().LayOutNow();
    if (!std::exchange(painted, true)) {
        ++Canvases().paintings;
        drawList.Clear();
        if (!worldSpace)
            drawList.WatchForCover(Box().PlacedRect());
        PaintTree(drawList, Box(), {}, {}, worldSpace ? kEverywhere : Box().PlacedRect());
    }
    return drawList;
}

bool Canvas::HidesScreen() {
    return !worldSpace && Painted().IsCovered();
}

void Canvas::Draw() {
    if (!worldSpace) {
        DrawList& list = Painted();
        return list.Draw(Box().PlacedRect());
    }
    const Ref<Camera> eye = GetCamera();
    const SceneObject& object = *Object();
    // Seen through its own camera, whichever scene holds it.
    if (!eye || !eye->Sees(object.Layer()))
        return;
    const float pixelsPerUnit = eye->PixelsPerUnitAt(object.Position()) * std::abs(object.WorldScale().y);
    Painted().Draw(eye->WorldToClip() * object.LocalToWorld(), pixelsPerUnit, false);
}

void Canvas::OnEnable() {
    Registry& registry = Canvases();
    if (registry.showings == 0) {
        Loop::AddSystem(Loop::Phase::Input, &EventSystem::Dispatch);
        Loop::AddSystem(Loop::Phase::Layout, &LayOutAll);
        Display::AddPass(Display::Stage::Canvases, &DrawAll, &AnyHidesScreen);
    }
    shownAs = ++registry.showings;
    registry.enabled.push_back(this);
    // Most canvases come alone, as a bar or a number over the field: the known roots take them in where they belong,
    // and this one, the last shown, goes after those of its layer.
    if (registry.rootsKnown && HoldsCanvas(*Object(), this))
        registry.rootsKnown = false;
    else if (registry.rootsKnown && Of(Object()) == this)
        registry.roots.insert(std::ranges::upper_bound(registry.roots, Layer(this), {}, Layer), this);
    painted = false;
    if (!worldSpace)
        Box().LocalRect(); // Takes its pose before the components below read theirs.
}

void Canvas::OnDisable() {
    Registry& registry = Canvases();
    std::erase(registry.enabled, this);
    const SceneObject* object = Object().Get();
    if (registry.rootsKnown && (!object || HoldsCanvas(*object, this)))
        registry.rootsKnown = false;
    else
        std::erase(registry.roots, this);
}

void Canvas::OnParentChanged() {
    Canvases().rootsKnown = false;
}
