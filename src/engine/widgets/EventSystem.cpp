/*
 * Turns the frame's input events into calls on component handlers. A press is resolved once, when
 * it starts, into its press, click and drag receivers, which stay in `presses` under the pointer's
 * number; later moves and the release go to those, not to whatever lies under the pointer by then.
 * Two timed lists, `withheld` and `arrived`, send presses and wheel turns to nobody where a window
 * has just gone or come. They have no timer: ForgetPassed prunes them when they are consulted or
 * added to.
 */
#include "engine/widgets/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/graphics/FadeGroup.h"
#include "engine/widgets/graphics/Graphic.h"

namespace EventSystem {
namespace {

/// How far a press must travel to become a drag, in design units.
constexpr float kDragThreshold = 10;
/// Drawn at less than this, what a group holds can't be told from what lies behind it.
constexpr float kSeen = 0.5f;

/// A pointer that is down, and who is still to hear of it.
struct Press {
    PointerEvent event;
    // BeginDrag empties this when the drag belongs to another object, so that OnPointerUp is sent
    // once only.
    Ref<SceneObject> pressed;
    Ref<SceneObject> clicked;
    Ref<SceneObject> dragged;
};

std::map<int32_t, Press> presses;
Ref<Component> focus;

/// The places of what went away by itself, until then.
struct Withheld {
    Ref<UIRect> box;
    /// The window that went.
    Ref<SceneObject> gone;
    double until = 0;
};
std::vector<Withheld> withheld;
/// The windows that came up by themselves, until then.
struct Arrived {
    Ref<UIRect> root;
    double until = 0;
};
std::vector<Arrived> arrived;
/// How many scopes that answer the player are open, of those opened in a frame and of those opened outside any. A
/// frame answers the player only where one of its own is open: what it runs at an answer's coming, say, is not the
/// player's doing though the frame was stepped from a scope opened outside it.
int answeringInFrame = 0;
int answeringOutside = 0;

// A withheld place also ends early once its box is active again, and an arrival once its window is
// not. HoldsAt dereferences `box` and `root` without a test, so this has to run before it looks at
// the lists.
void ForgetPassed() {
    const double now = Time::Unscaled();
    std::erase_if(withheld, [now](const Withheld& place) {
        return !place.box || place.until <= now || place.box->Object()->ActiveInHierarchy();
    });
    std::erase_if(arrived, [now](const Arrived& window) {
        return !window.root || window.until <= now || !window.root->Object()->ActiveInHierarchy();
    });
}

// The result tells whether an enabled handler was found, not what it did with the event.
template <class Handler>
bool Send(const Ref<SceneObject>& object, void (Handler::*notice)(const PointerEvent&), const PointerEvent& event) {
    if (!object)
        return false;
    // Those that are enabled now all hear of it, even if the first one hides the object.
    std::vector<Ref<Component>> handlers;
    for (Component* component : object->ComponentsView())
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component))
            handlers.emplace_back(component);
    // Each reference is tested only when its turn comes, after the earlier handlers have run.
    for (const Ref<Component>& component : handlers)
        if (const Ref<Handler> handler = component.As<Handler>())
            Guarded([&] { ((*handler).*notice)(event); });
    return !handlers.empty();
}

bool TakesPointer(const SceneObject& object) {
    bool seen = false;
    bool clickable = false;
    for (Component* component : object.ComponentsView()) {
        if (!component->IsActiveAndEnabled())
            continue;
        const auto* graphic = dynamic_cast<Graphic*>(component);
        if ((graphic && graphic->BlocksPointer()) || dynamic_cast<PressHandler*>(component) ||
            dynamic_cast<DragHandler*>(component) || dynamic_cast<WheelHandler*>(component))
            return true;
        seen = seen || graphic;
        clickable = clickable || dynamic_cast<ClickHandler*>(component);
    }
    // The graphic and the click handler may be different components in either order, so this is
    // known only after the loop.
    return seen && clickable;
}

// Such a group takes its whole subtree out of both CastTree and CollectSeen.
bool LetsPointerThrough(const Widget* widget) {
    const auto* group = dynamic_cast<const FadeGroup*>(widget);
    return group && !group->BlocksPointer();
}

// Starts from a fresh style, so the result is this box's factor alone; callers multiply in the
// ancestors.
float OwnOpacity(UIRect& box) {
    PaintStyle style;
    for (const Widget* widget : box.Widgets())
        widget->Restyle(style);
    return style.opacity;
}

// Opacities multiply up the tree: two nested groups at 0.7 give 0.49, which is faint, though
// either alone would pass. With no object the product stays 1, so empty space is not faint.
bool IsFaint(const Ref<SceneObject>& object) {
    float opacity = 1;
    for (UIRect* box = object ? object->GetComponent<UIRect>().Get() : nullptr; box; box = box->ParentRect())
        opacity *= OwnOpacity(*box);
    return opacity < kSeen;
}

bool Inside(UIRect& box, Vec2 screenPoint) {
    const std::optional<Vec2> point = box.ToLocal(screenPoint);
    return point && box.PlacedRect().Contains(*point);
}

/// From the root down to the object.
std::vector<const SceneObject*> Lineage(const SceneObject& object) {
    std::vector<const SceneObject*> line;
    for (const SceneObject* at = &object; at; at = at->Parent().Get())
        line.push_back(at);
    std::ranges::reverse(line);
    return line;
}

/// Whether `top` is drawn in front of `gone`: later in the same tree, or in a canvas drawn later.
bool InFrontOf(const SceneObject& top, const SceneObject& gone) {
    // Each line holds at least the object itself, so front() is valid and is the root.
    const std::vector<const SceneObject*> over = Lineage(top), under = Lineage(gone);
    if (over.front() != under.front()) {
        const std::span<Canvas* const> canvases = Canvas::Shown();
        const auto place = [&](const SceneObject* root) {
            return std::ranges::find_if(canvases,
                                        [root](const Canvas* canvas) { return canvas->Object().Get() == root; });
        };
        const auto a = place(over.front()), b = place(under.front());
        // The canvases run back to front, so the later iterator is the one in front. A root that
        // is not among them gives false, and the place stays withheld.
        return a != canvases.end() && b != canvases.end() && a > b;
    }
    // The first difference is where the branches part. For root/A/X and root/B that is A against
    // B, and their sibling order decides, however deep X lies.
    const auto [a, b] = std::ranges::mismatch(over, under);
    // One holds the other: a container is drawn behind what it holds.
    if (a == over.end() || b == under.end())
        return false;
    return (*a)->SiblingIndex() > (*b)->SiblingIndex();
}

void CollectSeen(UIRect& box, float opacity, std::vector<Withheld>& into, double until) {
    if (std::ranges::any_of(box.Widgets(), LetsPointerThrough))
        return;
    opacity *= OwnOpacity(box);
    const auto seen = [opacity](const Widget* widget) {
        const auto* graphic = dynamic_cast<const Graphic*>(widget);
        return graphic && opacity * graphic->GetColor().a >= kSeen;
    };
    // `gone` is left empty here; WithholdWhere fills it in afterwards.
    if (TakesPointer(*box.Object()) && std::ranges::any_of(box.Widgets(), seen))
        into.push_back({.box = Ref<UIRect>(&box), .until = until});
    for (UIRect* child : box.ShownChildren())
        CollectSeen(*child, opacity, into, until);
}

/// Whether a press at the point goes to nobody for a moment only: where a window has just come up or gone by itself.
bool HoldsAt(Vec2 screenPoint, const Ref<SceneObject>& top) {
    ForgetPassed();
    // With nothing on top, or with `gone` empty, there is nothing to compare, and the place holds
    // for as long as it lasts.
    const auto covers = [&](const Withheld& place) {
        return Inside(*place.box, screenPoint) && !(top && place.gone && InFrontOf(*top, *place.gone));
    };
    const auto holds = [&](const Arrived& window) { return top && top->IsChildOf(window.root->Object()); };
    return std::ranges::any_of(withheld, covers) || std::ranges::any_of(arrived, holds);
}

bool WithholdsAt(Vec2 screenPoint, const Ref<SceneObject>& top) {
    return IsFaint(top) || HoldsAt(screenPoint, top);
}

// Children go in before their parent, last sibling first, which makes the list run front to back.
void CastTree(UIRect& box, Vec2 screenPoint, std::vector<Ref<SceneObject>>& hits) {
    const std::optional<Vec2> point = box.ToLocal(screenPoint);
    if (!point || std::ranges::any_of(box.Widgets(), LetsPointerThrough))
        return;
    const bool inside = box.PlacedRect().Contains(*point);
    // Children may stick out of a box that does not clip and are still hit there; a clipping box
    // cuts them off from the pointer as well.
    if (inside || !box.ClipsChildren()) {
        const std::span<UIRect* const> children = box.ShownChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            CastTree(**child, screenPoint, hits);
    }
    if (inside && TakesPointer(*box.Object()))
        hits.push_back(box.Object());
}

// Callers have already taken the press out of `presses`, so handlers that ask IsPressing or IsHeld
// no longer find it. The order is up, click, end of drag.
void Release(Press press, bool mayClick) {
    Send(press.pressed, &PressHandler::OnPointerUp, press.event);
    if (mayClick)
        Send(press.clicked, &ClickHandler::OnPointerClick, press.event);
    if (press.event.dragging)
        Send(press.dragged, &DragHandler::OnEndDrag, press.event);
}

/// What is on top, unless the press goes to nobody.
Ref<SceneObject> TakerAt(Vec2 screenPoint) {
    Ref<SceneObject> top = TopAt(screenPoint);
    return WithholdsAt(screenPoint, top) ? Ref<SceneObject>() : top;
}

void PointerDown(const InputEvent& input) {
    // The release of an earlier press may have been lost, outside the window or to a developer panel.
    if (const auto stale = presses.extract(input.pointer))
        Release(stale.mapped(), false);

    const Ref<SceneObject> hit = TakerAt(input.position);
    // Focus goes before the press is delivered, so a handler that takes the focus in OnPointerDown
    // keeps it.
    if (focus && !(hit && hit->IsChildOf(focus->Object())))
        SetFocus({});
    // Stored before anyone is told, so IsHeld and IsPressing already count this press inside
    // OnPointerDown.
    const Press& press = presses[input.pointer] = {
        .event = {.pointer = input.pointer, .position = input.position, .pressPosition = input.position, .hit = hit},
        .pressed = FindHandler<PressHandler>(hit),
        .clicked = FindHandler<ClickHandler>(hit),
        .dragged = FindHandler<DragHandler>(hit)};
    Send(press.pressed, &PressHandler::OnPointerDown, press.event);
    Send(press.dragged, &DragHandler::OnInitializePotentialDrag, press.event);
}

void BeginDrag(Press& press) {
    press.event.dragging = true;
    // Covers the travel made before the threshold was reached. Pressed at x = 100, moved to 106
    // and then to 112, the drag begins with a delta of 12, not 6.
    press.event.delta = press.event.position - press.event.pressPosition;
    if (press.pressed != press.dragged)
        Send(std::exchange(press.pressed, {}), &PressHandler::OnPointerUp, press.event);
    // A click survives a drag only when the same object handles both.
    if (press.clicked != press.dragged)
        press.clicked = {};
    Send(press.dragged, &DragHandler::OnBeginDrag, press.event);
}

void PointerMove(const InputEvent& input) {
    const auto found = presses.find(input.pointer);
    // Moves without a press are ignored. Ignoring an unchanged position also lets PointerUp call
    // this every time without sending a second OnDrag.
    if (found == presses.end() || found->second.event.position == input.position)
        return;
    Press& press = found->second;
    press.event.delta = input.position - std::exchange(press.event.position, input.position);
    // Only the height counts: on a screen 1440 pixels high, 10 design units become 10 * 1440 / 720
    // = 20 pixels.
    const float threshold = kDragThreshold * Screen::Size().y / Canvas::kDesignSize.y;
    if (press.dragged && !press.event.dragging && Distance(input.position, press.event.pressPosition) >= threshold)
        BeginDrag(press);
    // Not an alternative to the branch above: the move that begins a drag also sends OnDrag, with
    // the same delta.
    if (press.event.dragging)
        Send(press.dragged, &DragHandler::OnDrag, press.event);
}

void PointerUp(const InputEvent& input) {
    // The release may lie somewhere new. Treated as a last move, it can still start a drag and so
    // cancel the click.
    PointerMove(input);
    // Asks TopAt rather than TakerAt, so a place withheld since the press does not spoil its
    // click. If neither end has a click handler the two compare equal, and Send does nothing with
    // an empty object.
    if (const auto ended = presses.extract(input.pointer))
        Release(ended.mapped(), FindHandler<ClickHandler>(TopAt(input.position)) == ended.mapped().clicked);
}

void Wheel(const InputEvent& input) {
    const Ref<SceneObject> hit = TakerAt(input.position);
    Send(FindHandler<WheelHandler>(hit), &WheelHandler::OnWheel,
         {.position = input.position, .pressPosition = input.position, .wheel = input.wheel, .hit = hit});
}

// Without a focus the cast gives an empty reference and the input is dropped.
void Keyboard(const InputEvent& input) {
    if (const Ref<KeyboardHandler> handler = focus.As<KeyboardHandler>())
        Guarded([&] { handler->OnKeyboard(input); });
}

} // namespace

std::vector<Ref<SceneObject>> Cast(Vec2 screenPoint) {
    // The hit test reads placed rectangles, so layout has to be up to date first.
    Canvas::LayOutAll();
    std::vector<Ref<SceneObject>> hits;
    const std::span<Canvas* const> canvases = Canvas::Shown();
    // Shown() runs back to front, and hits are wanted front to back.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (!(*canvas)->IsWorldSpace())
            CastTree((*canvas)->Box(), screenPoint, hits);
    return hits;
}

Ref<SceneObject> TopAt(Vec2 screenPoint) {
    const std::vector<Ref<SceneObject>> hits = Cast(screenPoint);
    return hits.empty() ? Ref<SceneObject>() : hits.front();
}

bool Withholds(Vec2 screenPoint) {
    return WithholdsAt(screenPoint, TopAt(screenPoint));
}

bool HoldsForAMoment(Vec2 screenPoint) {
    return HoldsAt(screenPoint, TopAt(screenPoint));
}

bool IsAnsweringThePlayer() {
    return answeringInFrame > 0 || (!Loop::IsStepping() && answeringOutside > 0);
}

// The choice of counter is remembered, so the destructor lowers the one that was raised even if
// stepping has begun or ended since.
AnsweringThePlayer::AnsweringThePlayer() : inFrame(Loop::IsStepping()) {
    ++(inFrame ? answeringInFrame : answeringOutside);
}

AnsweringThePlayer::~AnsweringThePlayer() {
    --(inFrame ? answeringInFrame : answeringOutside);
}

void HoldArrival(UIRect& root, double seconds) {
    ForgetPassed();
    arrived.push_back({Ref<UIRect>(&root), Time::Unscaled() + seconds});
}

// Call it while the window is still active, or nothing is recorded. The window must then be
// inactive before the lists are next consulted, since ForgetPassed drops every place whose box is
// active.
void WithholdWhere(UIRect& root, double seconds) {
    ForgetPassed();
    if (!root.Object()->ActiveInHierarchy())
        return;
    // Only the ancestors are multiplied in here, because CollectSeen applies the root's own
    // opacity itself.
    float opacity = 1;
    for (UIRect* above = root.ParentRect(); above; above = above->ParentRect())
        opacity *= OwnOpacity(*above);
    // An index stays valid when the vector grows, and it keeps `gone` of earlier entries
    // untouched.
    const size_t before = withheld.size();
    CollectSeen(root, opacity, withheld, Time::Unscaled() + seconds);
    for (size_t k = before; k < withheld.size(); ++k)
        withheld[k].gone = Ref<SceneObject>(root.Object());
}

bool IsHeld(const Ref<SceneObject>& root) {
    if (!root)
        return false;
    // Climbs from what was hit, not from the handler found, so a press that no handler took counts
    // too.
    for (const auto& [pointer, press] : presses)
        for (Ref<SceneObject> at = press.event.hit; at; at = at->Parent())
            if (at == root)
                return true;
    return false;
}

// Skips the hit test, the withheld places and `presses`. The handlers still run as an answer to
// the player.
bool Click(const Ref<SceneObject>& target) {
    if (!target)
        return false;
    const Ref<UIRect> box = target->GetComponent<UIRect>();
    const Vec2 centre = box ? box->WorldRect().Center() : target->Position().Xy();
    const AnsweringThePlayer answer;
    return Send(target, &ClickHandler::OnPointerClick, {.position = centre, .pressPosition = centre, .hit = target});
}

Ref<Component> Focus() {
    return focus;
}

void SetFocus(const Ref<Component>& component) {
    if (focus == component)
        return;
    // The focus is switched before the old holder is told, so Focus() already gives the new one
    // inside OnFocusLost.
    if (const Ref<KeyboardHandler> previous = std::exchange(focus, component).As<KeyboardHandler>())
        Guarded([&] { previous->OnFocusLost(); });
}

bool IsPressing() {
    return !presses.empty();
}

void Dispatch() {
    for (const InputEvent& input : Input::Events()) {
        // One scope for each event, so it also covers what handlers do in response.
        const AnsweringThePlayer answer;
        switch (input.type) {
        case InputEvent::Type::PointerDown: PointerDown(input); break;
        case InputEvent::Type::PointerMove: PointerMove(input); break;
        case InputEvent::Type::PointerUp: PointerUp(input); break;
        case InputEvent::Type::Wheel: Wheel(input); break;
        default: Keyboard(input); break;
        }
    }
}

} // namespace EventSystem
