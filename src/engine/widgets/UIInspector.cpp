#include "engine/widgets/UIInspector.h"

#include "engine/render/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/Camera.h"

namespace UIInspector {
namespace {

/// How far a text may be pushed out of a layout before it counts, in design units.
constexpr float kPushTolerance = 2;

bool IsFadedOut(UIRect& box) {
    PaintStyle style;
    for (const Widget* widget : box.Widgets())
        widget->Restyle(style);
    return style.opacity <= 0;
}

bool IsPushedOut(Text& text) {
    const Rect own = text.Box().WorldRect();
    const float tolerance = kPushTolerance * std::abs(text.Object()->WorldScale().y);
    for (UIRect* box = &text.Box(); box->ParentRect() && !box->IsFloating(); box = box->ParentRect()) {
        if (box->ParentRect()->ClipsChildren())
            return false;
        if (!box->IsInLayout())
            continue;
        const Rect room = box->ParentRect()->WorldRect().Expanded(tolerance);
        const auto leaves = [&](const Rect& rect) {
            return rect.x < room.x || rect.y < room.y || rect.XMax() > room.XMax() || rect.YMax() > room.YMax();
        };
        // A text that its anchors hang outside of a child that fits is meant to be there.
        if (leaves(box->WorldRect()) && leaves(own))
            return true;
    }
    return false;
}

} // namespace

std::optional<Rect> ScreenRect(const Ref<SceneObject>& object) {
    const Ref<Canvas> canvas = Canvas::Of(object);
    if (!canvas)
        return std::nullopt;
    const Ref<UIRect> box = UIRect::Of(object);
    if (!canvas->IsWorldSpace())
        return box->WorldRect();

    const Ref<Camera> camera = canvas->GetCamera();
    if (!camera)
        return std::nullopt;
    const Rect local = box->LocalRect();
    const Vec2 a = camera->WorldToScreen(object->TransformPoint(Vec3(local.Min()))).Xy();
    const Vec2 b = camera->WorldToScreen(object->TransformPoint(Vec3(local.Max()))).Xy();
    return Rect::FromCorners(Min(a, b), Max(a, b));
}

std::optional<Rect> VisibleRect(const Ref<SceneObject>& object) {
    const Ref<Canvas> canvas = Canvas::Of(object);
    const std::optional<Rect> whole = ScreenRect(object);
    if (!whole || !object->ActiveInHierarchy() || !canvas->Enabled())
        return std::nullopt;
    Rect visible = whole->Intersection(Rect::FromCorners({}, Screen::Size()));
    for (UIRect* box = UIRect::Of(object).Get(); box; box = box->ParentRect()) {
        if (IsFadedOut(*box))
            return std::nullopt;
        if (box->ClipsChildren())
            visible = visible.Intersection(ScreenRect(box->Object()).value_or(Rect()));
    }
    return visible.IsEmpty() ? std::nullopt : std::optional(visible);
}

bool IsVisible(const Ref<SceneObject>& object) {
    return VisibleRect(object).has_value();
}

void ScrollIntoView(const Ref<SceneObject>& object) {
    for (Ref<SceneObject> above = object->Parent(); above; above = above->Parent())
        if (const Ref<ScrollView> view = above->GetComponent<ScrollView>())
            if (const Ref<UIRect> content = view->Content(); content && object->IsChildOf(content->Object()))
                view->Reveal(*UIRect::Of(object));
}

std::optional<std::string> TapObstacle(const Ref<SceneObject>& object, bool greyedToo) {
    const std::optional<Rect> visible = VisibleRect(object);
    if (!visible)
        return "is not visible";
    const Ref<Control> control = object->GetComponentInParent<Control>();
    const Ref<SceneObject> top = EventSystem::TopAt(visible->Center());
    if (!top)
        return "does not take the pointer";

    // A label is reached through its control, whichever part of that is on top.
    const Ref<SceneObject> owner = control ? control->Object() : object;
    if (!top->IsChildOf(owner) && !object->IsChildOf(top))
        return "is covered by " + top->Path();
    if (control && !control->IsUsable() && !greyedToo)
        return "is disabled";
    if (!EventSystem::FindHandler<ClickHandler>(top) && !EventSystem::FindHandler<PressHandler>(top) &&
        !EventSystem::FindHandler<DragHandler>(top))
        return "does not take the pointer";
    return std::nullopt;
}

std::vector<Ref<Text>> OverflowingTexts(const Ref<SceneObject>& root) {
    std::vector<Ref<SceneObject>> roots;
    if (root)
        roots.push_back(root);
    else
        for (const Canvas* canvas : Canvas::Shown())
            roots.push_back(canvas->Object());

    std::vector<Ref<Text>> found;
    for (const Ref<SceneObject>& object : roots)
        for (const Ref<Text>& text : object->GetComponentsInChildren<Text>())
            if (text->IsActiveAndEnabled() && !text->GetText().empty() && (text->Overflows() || IsPushedOut(*text)))
                found.push_back(text);
    return found;
}

} // namespace UIInspector
