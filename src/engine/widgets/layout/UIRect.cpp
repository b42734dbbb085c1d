// What a rectangle answers and is told. How it gets its size and place is in UIRectLayout.cpp.

#include "engine/widgets/layout/UIRect.h"

#include "engine/scene/ParentWatch.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/layout/CanvasCover.h"
#include "engine/widgets/layout/Layout.h"

DEFINE_TYPE(UIRect);

namespace {

/// Re-parenting in place leaves this much rounding in a position, which is not a move.
constexpr float kPositionNoise = 0.005f;

/// Whether the object has a rectangle. The class is final, so its type names it exactly, which is quicker to compare
/// than casting every component.
bool HasRect(const SceneObject& object) {
    return std::ranges::any_of(object.ComponentsView(),
                               [](const Component* component) { return &component->Type() == &UIRect::StaticType(); });
}

bool InUITree(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent().Get())
        if (HasRect(*above))
            return true;
    return false;
}

/// Counts what may give an object a rectangle where it had none above it: a new rectangle, cloned ones too, or a
/// move into a UI tree.
int64_t uiChanges = 0;

[[maybe_unused]] const bool kWatchesMoves =
    (ParentWatch::Listen([](const SceneObject& moved) {
         if (const Ref<SceneObject> parent = moved.Parent(); parent && InUITree(*parent))
             ++uiChanges;
     }),
     true);

/// Puts `shown` in the order of the object's children that are switched on, when those are its rectangles in another
/// order and every other child has a rectangle too, and gives whether they were. A child moved among its siblings
/// leaves the others in their order, so each is sought from where the last one was found.
bool TakeNewOrder(const SceneObject& object, std::vector<UIRect*>& shown) {
    size_t placed = 0;
    for (const SceneObject* child : object.ChildrenView()) {
        if (!child->ActiveSelf()) {
            // A plain object is given a rectangle when the lists are made, so that it is laid out once it shows.
            if (!HasRect(*child))
                return false;
            continue;
        }
        const auto first = shown.begin() + static_cast<ptrdiff_t>(placed);
        const auto found =
            std::find_if(first, shown.end(), [child](const UIRect* rect) { return rect->Object().Get() == child; });
        if (found == shown.end())
            return false;
        if (found != first)
            std::rotate(first, found, found + 1);
        ++placed;
    }
    return placed == shown.size();
}

/// While a tree is settled, its outermost rectangle, below which lies all that the layout pass moves.
UIRect* settlingRoot = nullptr;

/// The rectangle that is moving its object, which needs no telling where it went.
const UIRect* movingOwnObject = nullptr;

/// The children that flowed before a change of order, and the places of those that moved; kept for their room, as a
/// list may change its order at every report that it shows.
std::vector<UIRect*> flowedBefore;
std::vector<Vec2> placesBefore;

struct AnchorPreset {
    Anchor name;
    Vec2 min, max;
};

constexpr AnchorPreset kAnchorPresets[] = {
    {Anchor::Fill, {0, 0}, {1, 1}},
    {Anchor::Center, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {Anchor::Left, {0, 0.5f}, {0, 0.5f}},
    {Anchor::Right, {1, 0.5f}, {1, 0.5f}},
    {Anchor::Top, {0.5f, 1}, {0.5f, 1}},
    {Anchor::Bottom, {0.5f, 0}, {0.5f, 0}},
    {Anchor::TopLeft, {0, 1}, {0, 1}},
    {Anchor::TopRight, {1, 1}, {1, 1}},
    {Anchor::BottomLeft, {0, 0}, {0, 0}},
    {Anchor::BottomRight, {1, 0}, {1, 0}},
    {Anchor::LeftEdge, {0, 0}, {0, 1}},
    {Anchor::RightEdge, {1, 0}, {1, 1}},
    {Anchor::TopEdge, {0, 1}, {1, 1}},
    {Anchor::BottomEdge, {0, 0}, {1, 0}},
    {Anchor::MiddleRow, {0, 0.5f}, {1, 0.5f}},
    {Anchor::MiddleColumn, {0.5f, 0}, {0.5f, 1}},
};

} // namespace

Rect TransformedBounds(const Mat4& transform, const Rect& rect) {
    const Vec2 corner = transform.TransformPoint(Vec3(rect.Min())).Xy();
    const Vec2 across = transform.Column(0).Xy() * rect.width;
    const Vec2 up = transform.Column(1).Xy() * rect.height;
    return Rect::FromCorners(corner + Min(across, {}) + Min(up, {}), corner + Max(across, {}) + Max(up, {}));
}

UIRect& Widget::Box() const {
    if (!box)
        box = UIRect::Of(Object());
    return *box;
}

UIRect::UIRect() {
    ++uiChanges;
}

UIRect::~UIRect() {
    if (parentRect)
        parentRect->childrenKnown = false;
}

Vec2 UIRect::Size() {
    Resolve();
    return size;
}

Rect UIRect::LocalRect() {
    Resolve();
    return PlacedRect();
}

Rect UIRect::WorldRect() {
    const Rect local = LocalRect();
    return TransformedBounds(Object()->LocalToWorld(), local);
}

Vec3 UIRect::WorldPosition() {
    Resolve();
    return Object()->Position();
}

void UIRect::SetWorldPosition(Vec3 value) {
    Resolve();
    Object()->SetPosition(value);
}

std::optional<Vec2> UIRect::ToLocal(Vec2 worldPoint) const {
    const Mat4& toWorld = Object()->LocalToWorld();
    const Vec3 x = toWorld.Column(0);
    const Vec3 y = toWorld.Column(1);
    const float area = x.x * y.y - y.x * x.y;
    if (area == 0)
        return std::nullopt;
    const Vec2 point = worldPoint - toWorld.Position().Xy();
    return Vec2(point.x * y.y - y.x * point.y, x.x * point.y - point.x * x.y) / area;
}

Mat4 UIRect::LocalPose() const {
    const SceneObject& object = *Object();
    return Mat4::Trs(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

float UIRect::PreferredWidth() {
    return MeasureContent(kAxisX, 0).preferred;
}

float UIRect::PreferredHeight() {
    return MeasureContent(kAxisY, Width()).preferred;
}

void UIRect::SetSize(Vec2 value) {
    SetWidth(value.x);
    SetHeight(value.y);
}

void UIRect::SetLength(int axis, UILength value) {
    if (!value.IsAuto() && rules.anchorMin[axis] == 0 && rules.anchorMax[axis] == 1) {
        Change(rules.anchorMin[axis], rules.pivot[axis]);
        Change(rules.anchorMax[axis], rules.pivot[axis]);
    }
    Change(rules.length[axis], value);
}

void UIRect::SetFloating(bool value) {
    Change(rules.floating, value);
    if (UIRect* parent = ParentRect())
        parent->ForgetChildren();
}

bool UIRect::IsInLayout() {
    UIRect* parent = ParentRect();
    if (!parent || rules.floating)
        return false;
    parent->RefreshWidgets();
    return parent->layout != nullptr;
}

void UIRect::SetAnchor(Anchor name) {
    const AnchorPreset* preset = std::ranges::find(kAnchorPresets, name, &AnchorPreset::name);
    if (preset == std::end(kAnchorPresets))
        return;
    SetAnchorMin(preset->min);
    SetAnchorMax(preset->max);
    SetPivot((preset->min + preset->max) / 2);
}

Anchor UIRect::GetAnchor() const {
    for (const AnchorPreset& preset : kAnchorPresets)
        if (preset.min == rules.anchorMin && preset.max == rules.anchorMax)
            return preset.name;
    return Anchor::Fill;
}

Vec2 UIRect::AnchoredPosition() {
    if (!IsInLayout())
        return rules.offset;
    Resolve();
    return knownPosition - anchorPoint;
}

void UIRect::SetAnchoredPosition(Vec2 value) {
    rules.offset = value;
    if (IsInLayout())
        return;
    if (Object()->ActiveInHierarchy())
        Resolve();
    MoveTo(anchorPoint + value);
}

bool UIRect::Stretches(int axis) {
    return rules.anchorMin[axis] != rules.anchorMax[axis] && rules.length[axis].IsAuto() && !IsInLayout();
}

Vec2 UIRect::SizeDelta() {
    return {Stretches(kAxisX) ? rules.overhang.x : Width(), Stretches(kAxisY) ? rules.overhang.y : Height()};
}

void UIRect::SetSizeDelta(Vec2 value) {
    for (const int axis : {kAxisX, kAxisY}) {
        if (Stretches(axis))
            Change(rules.overhang[axis], value[axis]);
        else
            SetLength(axis, value[axis]);
    }
}

void UIRect::SetOffsets(Vec2 min, Vec2 max) {
    const Vec2 before = SizeDelta();
    const Vec2 delta = max - min;
    for (const int axis : {kAxisX, kAxisY}) {
        if (Stretches(axis))
            Change(rules.overhang[axis], delta[axis]);
        else if (!Approximately(delta[axis], before[axis]))
            SetLength(axis, delta[axis]);
    }
    SetAnchoredPosition(min + delta * rules.pivot);
}

// Above a rectangle of a set width and height nobody reads what it holds: a layout, its parent's measure and its own
// placement all take the set lengths. So a change below it forgets the answers up to there, and above it only marks the
// way down for the layout pass, as far as the first rectangle that already waits for that (see InvalidatePlacement).
// The rectangle whose rules or content changed is itself placed anew in any case.
void UIRect::InvalidateLayout() {
    bool sizeKept = false;
    UIRect* root = this;
    for (UIRect* rect = this; rect; rect = rect->ParentRect()) {
        if (!sizeKept) {
            rect->contentWidth.reset();
            rect->contentHeight.reset();
            rect->childrenPlaced = false;
            sizeKept = rect != this && rect->rules.length[kAxisX].unit == UILength::Unit::Fixed &&
                       rect->rules.length[kAxisY].unit == UILength::Unit::Fixed;
        } else if (!rect->treeSettled && rect->Object()->ActiveSelf()) {
            return;
        }
        rect->treeSettled = false;
        if (!rect->Object()->ActiveSelf())
            return;
        root = rect;
    }
    PaintFrom(*root);
}

// Anchors place a rectangle in its parent. The only measure that reads them is the parent's, and only where the
// rectangle is laid over its siblings rather than floating or in a layout: whether it stretches, and while it stretches
// along x, the span that sets the width at which its height is taken. So while it stretches along the same axes as
// before, at most the parent's content height changes, and a parent of a set height hands that to nobody: only its
// children need placing again. Anything else is forgotten up to the root as ever.
//
// A rectangle that stretches, such as a bar's fill, takes its size from its anchors. Where its parent's children are in
// place, it is placed at once, as the parent would place it, and nothing above waits for the layout pass: a fill
// follows its bar's value so, in a track that nothing resizes. When the parent is resized after all, it places its
// children again. One of a set size, such as a handle whose two anchors move one after the other, and one with children
// of its own take the pass, which places them once, with what they hold.
void UIRect::ChangeAnchor(Vec2& anchor, Vec2 value) {
    if (anchor == value)
        return;
    UIRect* parent = ParentRect();
    if (parent)
        parent->RefreshWidgets();
    // Whether it is in a layout does not hang on its anchors, so it is asked once.
    const bool inLayout = parent && parent->layout && !rules.floating;
    const bool stretchedX = !inLayout && StretchesByAnchors(kAxisX);
    const bool stretchedY = !inLayout && StretchesByAnchors(kAxisY);
    anchor = value;
    const bool measured = !rules.floating && stretchedX;
    if (!parent || !Object()->ActiveSelf() || (!inLayout && StretchesByAnchors(kAxisX)) != stretchedX ||
        (!inLayout && StretchesByAnchors(kAxisY)) != stretchedY ||
        (measured && parent->rules.length[kAxisY].unit != UILength::Unit::Fixed))
        return InvalidateLayout();
    if (inLayout || !(stretchedX || stretchedY) || !parent->childrenPlaced || Object()->ChildCount() > 0) {
        childrenPlaced = false;
        treeSettled = false;
        return parent->InvalidatePlacement();
    }
    parent->contentWidth.reset();
    parent->contentHeight.reset();
    const bool settled = treeSettled;
    const Vec2 sizeBefore = size;
    const Vec3 positionBefore = Object()->LocalPosition();
    // Where the layout pass would put it: over the canvas, for a floating one that covers it.
    PlaceByAnchors(
        (rules.floating ? CanvasCover::AreaIn(*parent, *this) : std::nullopt).value_or(parent->AreaFor(*this)));
    // It holds nothing to place, and what waited above for the pass waits as before.
    childrenPlaced = true;
    treeSettled = settled;
    // A move is painted as it is told; a new size alone is not.
    if (size != sizeBefore && Object()->LocalPosition() == positionBefore)
        InvalidatePaint();
}

void UIRect::InvalidatePlacement() {
    contentWidth.reset();
    contentHeight.reset();
    childrenPlaced = false;
    // The layout pass finds its way down by these. Above a rectangle that already waits for it, all the way up does
    // too, and its canvas waits for painting: the walk that marked it went on to the root, or stopped at a hidden
    // object, under which nothing is laid out or painted, and no frame has laid it out since.
    UIRect* root = this;
    for (UIRect* rect = this; rect; rect = rect->ParentRect()) {
        if (rect != this && !rect->treeSettled && rect->Object()->ActiveSelf())
            return;
        rect->treeSettled = false;
        if (!rect->Object()->ActiveSelf())
            return;
        root = rect;
    }
    PaintFrom(*root);
}

// Between two paintings, the canvas of a tree is marked at most once from each rectangle: a mark from below stops where
// an earlier one passed, as the eight bars of a list do below their common parent.
void UIRect::InvalidatePaint() {
    if (!Object()->ActiveInHierarchy())
        return;
    if (settlingRoot)
        return PaintFrom(*settlingRoot);
    const int64_t paintings = Canvas::Paintings();
    UIRect* root = this;
    for (UIRect* rect = this; rect; rect = rect->ParentRect()) {
        if (std::exchange(rect->paintMarkedAt, paintings) == paintings)
            return;
        root = rect;
    }
    PaintFrom(*root);
}

// Each rectangle that the layout pass moves or resizes marks the tree's canvas for painting, so the way up to that is
// found once for the pass.
void UIRect::LayOutNow() {
    Resolve();
    if (treeSettled)
        return;
    UIRect* root = this;
    while (UIRect* parent = root->ParentRect())
        root = parent;
    struct Settling {
        UIRect* outer;
        ~Settling() { settlingRoot = outer; }
    } const settling{std::exchange(settlingRoot, root)};
    SettleTree();
}

void UIRect::PaintFrom(UIRect& root) {
    if (!Object()->ActiveInHierarchy())
        return;
    root.RefreshWidgets();
    if (root.canvas)
        root.canvas->MarkUnpainted();
}

bool UIRect::OutsideUI() {
    if (outsideUISince == uiChanges)
        return true;
    if (const Ref<SceneObject> above = Object()->Parent(); above && InUITree(*above))
        return false;
    outsideUISince = uiChanges;
    return true;
}

UIRect* UIRect::ParentRect() {
    if (!parentRect && noParentRectSince != uiChanges) {
        if (const Ref<SceneObject> parent = Object()->Parent())
            parentRect = parent->GetComponent<UIRect>();
        if (!parentRect)
            noParentRectSince = uiChanges;
    }
    return parentRect.Get();
}

std::span<UIRect* const> UIRect::ShownChildren() {
    RefreshChildren();
    return shownChildren;
}

std::span<Widget* const> UIRect::Widgets() {
    RefreshWidgets();
    return widgets;
}

bool UIRect::ClipsChildren() {
    return std::ranges::any_of(Widgets(), &Widget::ClipsChildren);
}

void UIRect::RefreshWidgets() {
    if (std::exchange(widgetsKnown, true))
        return;
    widgets.clear();
    layout = nullptr;
    canvas = nullptr;
    for (Component* component : Object()->ComponentsView()) {
        auto* widget = dynamic_cast<Widget*>(component);
        if (!widget || !widget->Enabled())
            continue;
        widgets.push_back(widget);
        layout = layout ? layout : dynamic_cast<Layout*>(widget);
        canvas = canvas ? canvas : dynamic_cast<Canvas*>(widget);
    }
}

void UIRect::RefreshChildren() {
    if (childrenKnown)
        return;
    shownChildren.clear();
    flowingChildren.clear();
    for (SceneObject* object : Object()->ChildrenView()) {
        // A plain object in a UI tree becomes a rectangle, or nothing below it would show.
        UIRect* child = Of(object).Get();
        child->parentRect = this;
        if (!object->ActiveSelf())
            continue;
        shownChildren.push_back(child);
        if (!child->rules.floating)
            flowingChildren.push_back(child);
    }
    childrenKnown = true;
}

void UIRect::ForgetChildren() {
    childrenKnown = false;
    InvalidateLayout();
}

void UIRect::OnAttached() {
    knownPosition = Object()->LocalPosition().Xy();
    rules.offset = knownPosition;
}

void UIRect::OnParentChanged() {
    parentRect = nullptr;
    noParentRectSince = -1;
    outsideUISince = -1;
    anchorPoint = {};
    if (everPlaced)
        arrivalPose = std::make_unique<Mat4>(LocalPose());
    InvalidateLayout();
}

void UIRect::OnChildrenChanged() {
    // Children that only changed places among themselves alter no measure, as rows, columns, grids and overlays add
    // up or take the largest of what they hold: only their places are to be found again, and no size above can change.
    // The lists then take the new order, without being made again.
    if (!childrenKnown) {
        ForgetChildren();
        return;
    }
    flowedBefore.assign(flowingChildren.begin(), flowingChildren.end());
    if (!TakeNewOrder(*Object(), shownChildren)) {
        ForgetChildren();
        return;
    }
    flowingChildren.clear();
    for (UIRect* child : shownChildren)
        if (!child->rules.floating)
            flowingChildren.push_back(child);

    if (!TradePlaces(flowedBefore))
        return InvalidatePlacement();
    // The order in which they are painted changed in any case.
    InvalidatePaint();
}

// A layout places each child by what it claims and by its rules, in order. So where the children between the first and
// the last that moved are alike in all of that, each takes the place that the one before it in its position had, as
// the layout would place it: the cards of a ranking, say, rows of one template. Their sizes stay, so nothing below them
// moves either. One whose content changed since it was measured is not known to be alike, and one that was moved since
// it was placed, in the run or beside it, is put back only by a new layout.
bool UIRect::TradePlaces(std::span<UIRect* const> before) {
    const auto alike = [](const UIRect& a, const UIRect& b) {
        const Rules& x = a.rules;
        const Rules& y = b.rules;
        if (a.size != b.size || x.length != y.length || x.minSize != y.minSize || x.maxSize != y.maxSize ||
            x.margin != y.margin || x.grow != y.grow || x.place != y.place || x.pivot != y.pivot)
            return false;
        // While the children stay placed, what a child's content asks for is forgotten only where no size can change,
        // so two that the layout did not ask since are alike in it too.
        const auto same = [](const std::optional<Extent>& one, const std::optional<Extent>& other) {
            return one && other ? one->least == other->least && one->preferred == other->preferred : !one && !other;
        };
        const bool fixedWidth = x.length[kAxisX].unit == UILength::Unit::Fixed;
        const bool fixedHeight = x.length[kAxisY].unit == UILength::Unit::Fixed;
        return (fixedWidth || same(a.contentWidth, b.contentWidth)) &&
               (fixedHeight || (same(a.contentHeight, b.contentHeight) &&
                                (!a.contentHeight || a.contentHeightAt == b.contentHeightAt)));
    };
    RefreshWidgets();
    if (!layout || !childrenPlaced || before.size() != flowingChildren.size())
        return false;
    size_t first = 0;
    size_t last = flowingChildren.size();
    while (first < last && before[first] == flowingChildren[first])
        ++first;
    while (last > first && before[last - 1] == flowingChildren[last - 1])
        --last;
    // A child moved since it was placed, wherever it stands, goes back only by a new layout.
    const auto moved = [](const UIRect* child) { return child->knownPosition != child->laidOutAt; };
    if (std::ranges::any_of(flowingChildren, moved))
        return false;
    for (size_t i = first; i < last; ++i)
        if (!alike(*flowingChildren[first], *flowingChildren[i]))
            return false;
    placesBefore.clear();
    for (size_t i = first; i < last; ++i)
        placesBefore.push_back(before[i]->laidOutAt);
    for (size_t i = first; i < last; ++i) {
        flowingChildren[i]->laidOutAt = placesBefore[i - first];
        flowingChildren[i]->MoveTo(placesBefore[i - first]);
    }
    return true;
}

void UIRect::OnActiveChanged() {
    if (UIRect* parent = ParentRect())
        parent->ForgetChildren();
}

void UIRect::OnComponentsChanged() {
    widgetsKnown = false;
    InvalidateLayout();
}

void UIRect::MoveTo(Vec2 value) {
    knownPosition = value;
    SceneObject& object = *Object();
    const Vec3 position = object.LocalPosition();
    if (position.Xy() == value)
        return;
    const UIRect* const outer = std::exchange(movingOwnObject, this);
    object.SetLocalPosition(Vec3(value, position.z));
    movingOwnObject = outer;
}

void UIRect::OnPoseChanged() {
    // Moved by its own placing, it knows the position already, and only what is painted changes.
    if (movingOwnObject == this) {
        arrivalPose.reset();
        if (ParentRect())
            InvalidatePaint();
        return;
    }
    const Vec2 position = Object()->LocalPosition().Xy();
    // Only re-parenting in place reports a pose that is no different, and then the anchors have moved instead.
    const std::unique_ptr<Mat4> arrival = std::move(arrivalPose);
    const bool keptInPlace = arrival && *arrival == LocalPose();
    if (keptInPlace || Distance(position, knownPosition) > kPositionNoise) {
        knownPosition = position;
        if (ParentRect() && !IsInLayout()) {
            Resolve();
            MoveTo(position);
        }
        rules.offset = position - anchorPoint;
    }
    // A canvas is painted in its own space, so its own pose is no part of the picture.
    if (ParentRect())
        InvalidatePaint();
}
