/*
 * Turns drags, the wheel and direct calls into shifts of the content's anchored position. The
 * offset is read back from where the content lies, so moves made from outside count too. Drags and
 * coasting go through MoveContent, which leaves an axis that does not scroll alone, while the
 * setters clamp and stop movement. OnLateUpdate measures a drag's speed or carries on a fling or
 * spring, brings stray content back, and then fires `scrolled`.
 */
#include "engine/widgets/controls/ScrollView.h"

#include "engine/render/DrawList.h"
#include "engine/widgets/graphics/ClipArea.h"

DEFINE_TYPE(ScrollView);

namespace {

constexpr float kWheelStep = 72;
/// The share of its speed that a fling has left after a second.
constexpr float kFlingRetention = 0.135f;
constexpr float kRestingSpeed = 5;
/// How quickly, per second, the speed that a fling will have follows the pointer's.
constexpr float kSpeedTracking = 15;
constexpr float kSpringSeconds = 0.1f;
constexpr float kPullResistance = 0.55f;
/// Closer to an end than this is at it.
constexpr float kAtEnd = 0.1f;
constexpr float kIndicatorThickness = 4;
constexpr float kIndicatorMargin = 2;
constexpr float kIndicatorLeastLength = 24;

/// How far the content follows a pull past its end: less and less, and never by the whole view.
float Resisted(float pull, float viewLength) {
    const float followed = std::abs(pull) * kPullResistance;
    // A pull of 100 in a view of 400 gives 55, then 55 * 400 / 455, about 48. Without the test, no
    // pull in a view of no length would be 0 / 0.
    return followed > 0 ? Sign(pull) * followed * viewLength / (followed + viewLength) : 0;
}

} // namespace

Ref<UIRect> ScrollView::Content() {
    Adopt();
    return content;
}

void ScrollView::SetContent(const Ref<UIRect>& value) {
    content = value;
    // Adoption runs anew for this content, and a drag in progress is dropped because its start
    // offset was measured on the old one.
    adopted = false;
    drag.reset();
    StopMovement();
    Adopt();
}

Ref<UIRect> ScrollView::FindContent() {
    for (SceneObject* child : Viewport()->Object()->ChildrenView())
        if (const Ref<UIRect> box = UIRect::Of(child); !box->IsFloating())
            return box;
    return {};
}

void ScrollView::Adopt() {
    if (adopted && content)
        return;
    if (!content)
        content = FindContent();
    if (!content)
        return;
    adopted = true;
    if (viewport)
        viewport->Object()->GetOrAddComponent<ClipArea>();

    constexpr Vec2 kTopLeft{0, 1};
    Vec2 anchorMin = content->AnchorMin(), anchorMax = content->AnchorMax(), pivot = content->Pivot();
    for (const int axis : {kAxisX, kAxisY}) {
        // Stretched anchors count as well, as 0 + 1 is 1. Vertically, anchors and pivot of 0.5 all
        // become 1, so content that grows keeps its top in place.
        const bool centred = pivot[axis] == 0.5f && anchorMin[axis] + anchorMax[axis] == 1;
        if (Moves(axis) && centred)
            anchorMin[axis] = anchorMax[axis] = pivot[axis] = kTopLeft[axis];
    }
    content->SetAnchorMin(anchorMin);
    content->SetAnchorMax(anchorMax);
    content->SetPivot(pivot);
}

Vec2 ScrollView::ScrollOffset() {
    if (!Content())
        return {};
    const Vec2 size = content->Size() * content->Object()->LocalScale().Xy();
    const Vec2 position = content->Object()->LocalPosition().Xy();
    const Vec2 pivot = content->Pivot();
    const Rect view = Viewport()->ContentRect();
    // Compares the left and top edges, with y pointing up. With the view's top at 200 and content
    // 1000 high whose pivot is 1, a position of 200 gives 0 and one of 500 gives 300.
    return {view.x - (position.x - size.x * pivot.x), position.y + size.y * (1 - pivot.y) - view.YMax()};
}

Vec2 ScrollView::ScrollRange() {
    if (!Content())
        return {};
    return Max(content->Size() * content->Object()->LocalScale().Xy() - Viewport()->ContentRect().Size(), {});
}

Vec2 ScrollView::Clamped(Vec2 offset) {
    return Min(Max(offset, {}), ScrollRange());
}

/// Along the axes that scroll.
void ScrollView::MoveContent(Vec2 offset) {
    // ScrollOffset may adopt the content that the next line tests. As the offset grows, the
    // content moves left but up, hence the signs.
    const Vec2 step = (offset - ScrollOffset()) * Vec2(horizontal ? -1 : 0, vertical ? 1 : 0);
    if (content && step != Vec2())
        content->SetAnchoredPosition(content->AnchoredPosition() + step);
}

void ScrollView::SetScrollOffset(int axis, float value) {
    if (!Content() || std::isnan(value))
        return;
    StopMovement();
    const float step = Clamp(value, 0, ScrollRange()[axis]) - ScrollOffset()[axis];
    content->SetAnchoredPosition(content->AnchoredPosition() + (axis == kAxisX ? Vec2(-step, 0) : Vec2(0, step)));
    // The drag goes on from the new place; otherwise its next event would undo this step.
    if (drag)
        drag->startOffset[axis] += step;
}

void ScrollView::SetScrollOffset(Vec2 value) {
    for (const int axis : {kAxisX, kAxisY})
        if (Moves(axis))
            SetScrollOffset(axis, value[axis]);
}

Vec2 ScrollView::NormalizedPosition() {
    const Vec2 offset = ScrollOffset();
    const Vec2 range = ScrollRange();
    return {InverseLerp(0, range.x, offset.x), 1 - InverseLerp(0, range.y, offset.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    SetScrollOffset(ScrollRange() * Vec2(value.x, 1 - value.y));
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
    SetScrollOffset(kAxisX, ScrollRange().x * Clamp01(value));
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    SetScrollOffset(kAxisY, ScrollRange().y * (1 - Clamp01(value)));
}

// In a view from 0 to 400, a target from 350 to 500 scrolls by 100. One from 350 to 900 would need
// 500 but stops at 350, where the near edges meet. One from -50 to 20 scrolls back by 50.
void ScrollView::Reveal(UIRect& target) {
    const Rect world = target.WorldRect();
    const Rect view = Viewport()->ContentRect();
    const Rect rect = TransformedBounds(Viewport()->Object()->LocalToWorld().Inverse(), world);
    // Of something larger than the view, the top left shows.
    const float right = std::min(std::max(rect.XMax() - view.XMax(), 0.0f), rect.x - view.x);
    const float down = std::min(std::max(view.y - rect.y, 0.0f), view.YMax() - rect.YMax());
    SetScrollOffset(ScrollOffset() + Vec2(right, down));
}

void ScrollView::StopMovement() {
    velocity = {};
    coasting = false;
}

/// In the sense of the scroll offset, which grows as the pointer goes left and up.
Vec2 ScrollView::DragPoint(Vec2 screenPoint) const {
    return Viewport()->ToLocal(screenPoint).value_or(Vec2()) * Vec2(-1, 1);
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent& /*event*/) {
    // `coasting` stays as it is, so a press halts a fling while content past its end still springs
    // back.
    velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (drag && drag->pointer != event.pointer)
        return;
    StopMovement();
    // Measured from the press, so movement made before the drag began still counts.
    drag = {event.pointer, DragPoint(event.pressPosition), ScrollOffset()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!drag || drag->pointer != event.pointer)
        return;
    // Worked out from the drag's start, so the resistance of one event does not build up in the
    // next.
    const Vec2 wanted = drag->startOffset + DragPoint(event.position) - drag->startPoint;
    const Vec2 range = ScrollRange();
    Vec2 offset = Clamped(wanted);
    for (const int axis : {kAxisX, kAxisY})
        if (elastic && range[axis] > 0)
            offset[axis] += Resisted(wanted[axis] - offset[axis], Viewport()->Size()[axis]);
    MoveContent(offset);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (!drag || drag->pointer != event.pointer)
        return;
    drag.reset();
    // Set without inertia too, since Coast is also what springs the content back from past an end.
    coasting = true;
    if (!inertia)
        velocity = {};
}

void ScrollView::OnWheel(const PointerEvent& event) {
    // Without vertical scrolling, the wheel's y moves the view sideways. A wheel y of 1 takes 72
    // off the offset.
    const Vec2 notches = vertical ? Vec2(event.wheel.x, -event.wheel.y) : Vec2(event.wheel.x - event.wheel.y, 0);
    SetScrollOffset(ScrollOffset() + notches * kWheelStep);
}

void ScrollView::Coast(float seconds) {
    Vec2 offset = ScrollOffset();
    const Vec2 inRange = Clamped(offset);
    coasting = false;
    for (const int axis : {kAxisX, kAxisY}) {
        float& speed = velocity[axis];
        if (!Moves(axis)) {
            speed = 0;
        } else if (std::abs(offset[axis] - inRange[axis]) > kAtEnd) {
            offset[axis] = SmoothDamp(offset[axis], inRange[axis], speed, kSpringSeconds, seconds);
            coasting = true;
        } else {
            // The power keeps the slowing independent of the frame rate: 1000 falls to 135 after a
            // second, however many frames that took.
            speed = std::abs(speed) < kRestingSpeed ? 0 : speed * std::pow(kFlingRetention, seconds);
            offset[axis] += speed * seconds;
            coasting = coasting || speed != 0;
        }
    }
    // A view that is not elastic ends its fling at the first step past an end. This clears
    // `coasting`, so the line below moves to the clamped offset.
    if (!elastic && Clamped(offset) * Vec2(horizontal, vertical) != offset * Vec2(horizontal, vertical))
        StopMovement();
    MoveContent(coasting ? offset : Clamped(offset));
}

void ScrollView::OnEnable() {
    Adopt();
}

void ScrollView::OnDisable() {
    drag.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    // `lastOffset` still holds the previous frame's offset here. At 60 frames a second each frame
    // takes in a quarter of the new speed, so a pointer held still before its release leaves
    // little to fling.
    if (drag && seconds > 0)
        velocity = Lerp(velocity, (ScrollOffset() - lastOffset) / seconds, seconds * kSpeedTracking);
    else if (coasting && seconds > 0)
        Coast(seconds);

    Vec2 offset = ScrollOffset();
    // The content may have shrunk, or have been moved too far from outside.
    if (const Vec2 inRange = Clamped(offset); !drag && !coasting && Distance(offset, inRange) > kAtEnd) {
        MoveContent(inRange);
        // Read again because MoveContent skips an axis that does not scroll.
        offset = ScrollOffset();
    }
    if (std::exchange(lastOffset, offset) != offset)
        scrolled(NormalizedPosition());
}

void ScrollView::PaintOver(DrawList& list, const Rect& rect, Color tint) {
    // Testing `adopted` keeps painting from adopting content, which could change its anchors.
    if (!adopted || !content || indicatorColor.a <= 0)
        return;
    const Rect track = rect.Expanded(-kIndicatorMargin);
    const Vec2 range = ScrollRange();
    const Vec2 position = NormalizedPosition();
    for (const int axis : {kAxisX, kAxisY}) {
        const float length = track.Size()[axis];
        if (!Moves(axis) || range[axis] < 1 || length <= kIndicatorLeastLength)
            continue;
        // A track of 400 with another 400 to scroll gets a bar of 200.
        const float bar = std::max(length * length / (length + range[axis]), kIndicatorLeastLength);
        const float start = track.Min()[axis] + (length - bar) * position[axis];
        list.AddRect(axis == kAxisX ? Rect{start, track.y, bar, kIndicatorThickness}
                                    : Rect{track.XMax() - kIndicatorThickness, start, kIndicatorThickness, bar},
                     indicatorColor * tint);
    }
}
