// Layout runs in two directions. Measuring goes up: each rectangle says what its content needs, widths first and then
// the height at a given width, and remembers the answer. Placing goes down: a parent sizes and moves its children. A
// change forgets the answers from there up to the root, to the first hidden object, or to the first rectangle of a set
// width and height above it, so only that path is redone. A change of anchors that can alter no size above the parent,
// and children that only change places among themselves, stop at the parent (UIRect::ChangeAnchor,
// UIRect::OnChildrenChanged); children alike in all that their layout reads only trade places (UIRect::TradePlaces).

#include "engine/widgets/Canvas.h"
#include "engine/widgets/layout/CanvasCover.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/layout/UIRect.h"

namespace {

int64_t layoutWork = 0;

float Share(UILength percent, float room) {
    return room * percent.value / 100;
}

/// A floating child that covers the canvas is placed over the canvas's area.
std::optional<Rect> CanvasAreaFor(UIRect& parent, UIRect& child) {
    return child.IsFloating() ? CanvasCover::AreaIn(parent, child) : std::nullopt;
}

} // namespace

int64_t UIRect::LayoutWork() {
    return layoutWork;
}

float UIRect::Limit(int axis, float length) const {
    return std::max(std::min(length, rules.maxSize[axis]), rules.minSize[axis]);
}

Extent UIRect::Claim(int axis, float outerWidth) {
    const UILength length = rules.length[axis];
    const Extent own = length.unit == UILength::Unit::Fixed
                           ? Extent{length.value, length.value}
                           : MeasureContent(axis, outerWidth - rules.margin.Sum(kAxisX));
    return Extent{Limit(axis, own.least), Limit(axis, own.preferred)} + rules.margin.Sum(axis);
}

float UIRect::SizeWithin(int axis, float room, bool stretch, float outerWidth) {
    const UILength length = rules.length[axis];
    const float margin = rules.margin.Sum(axis);
    if (length.unit == UILength::Unit::Percent)
        return Limit(axis, Share(length, room) - margin) + margin;
    if (length.IsAuto() && stretch)
        return Limit(axis, room - margin) + margin;
    const Extent claim = Claim(axis, outerWidth);
    return Clamp(room, claim.least, claim.preferred);
}

Extent UIRect::MeasureContent(int axis, float width) {
    std::optional<Extent>& known = axis == kAxisX ? contentWidth : contentHeight;
    if (known && (axis == kAxisX || contentHeightAt == width))
        return *known;
    ++layoutWork;
    RefreshWidgets();
    RefreshChildren();

    const float innerWidth = std::max(0.0f, width - rules.padding.Sum(kAxisX));
    const bool scrolls = std::ranges::any_of(widgets, [axis](const Widget* widget) { return widget->Scrolls(axis); });
    Extent extent;
    if (!scrolls || std::isfinite(rules.maxSize[axis]))
        extent = layout ? layout->MeasureItems(flowingChildren, axis, innerWidth) : MeasureOverlay(axis, innerWidth);
    if (scrolls)
        extent.least = 0;
    for (Widget* widget : widgets)
        extent = Max(extent, widget->Measure(axis, innerWidth));

    if (axis == kAxisY)
        contentHeightAt = width;
    return *(known = extent + rules.padding.Sum(axis));
}

Extent UIRect::MeasureOverlay(int axis, float width) {
    Extent extent;
    for (UIRect* child : flowingChildren) {
        const float margin = child->rules.margin.Sum(kAxisX);
        const float outerWidth = axis == kAxisY ? child->AnchoredLength(kAxisX, width - margin, 0) + margin : 0;
        const float inset = child->StretchesByAnchors(axis) ? -child->rules.overhang[axis] : 0;
        extent = Max(extent, child->Claim(axis, outerWidth) + inset);
    }
    return extent;
}

void UIRect::Resolve() {
    // The frame's layout asks this of every outermost canvas, most of them settled, so each answer is sought once.
    UIRect* parent = ParentRect();
    if (!parent && !OutsideUI()) {
        Of(Object()->Parent());
        parent = ParentRect();
    }
    if (!parent) {
        // Sized as a root and settled since, it keeps its size, as any change to its rules or to what it holds
        // unsettles it. A screen canvas follows the screen, which tells nobody.
        if (!widgetsKnown)
            RefreshWidgets();
        if (treeSettled && !everPlaced && !(canvas && !canvas->IsWorldSpace()))
            return;
        return ResolveAsRoot();
    }
    parent->Resolve();
    if (Object()->ActiveSelf())
        parent->PlaceChildren();
    else
        parent->PlaceHidden(*this);
}

void UIRect::ResolveAsRoot() {
    RefreshWidgets();
    const Vec2 before = size;
    if (canvas && !canvas->IsWorldSpace()) {
        Resize(canvas->CoverScreen(), false);
    } else {
        // With nothing to stretch over, a size delta is the size.
        const auto length = [this](int axis, float width) {
            if (Stretches(axis) && rules.overhang[axis] > 0)
                return rules.overhang[axis];
            return Claim(axis, width + rules.margin.Sum(kAxisX)).preferred - rules.margin.Sum(axis);
        };
        const float width = length(kAxisX, 0);
        Resize({width, length(kAxisY, width)}, false);
    }
    if (size != before)
        InvalidatePaint();
}

void UIRect::PlaceChildren() {
    if (childrenPlaced)
        return;
    RefreshWidgets();
    RefreshChildren();
    childrenPlaced = true;
    if (layout)
        layout->Arrange(flowingChildren, InnerRect());
    for (UIRect* child : shownChildren)
        if (!layout || child->rules.floating)
            child->PlaceByAnchors(CanvasAreaFor(*this, *child).value_or(AreaFor(*child)));
}

/// A hidden child, such as the template of a row, is placed as if it were the only one.
void UIRect::PlaceHidden(UIRect& child) {
    if (child.IsInLayout())
        layout->Arrange(std::array{&child}, InnerRect());
    else
        child.PlaceByAnchors(CanvasAreaFor(*this, child).value_or(AreaFor(child)));
}

// Only for rectangles that no layout places: those laid over their siblings, floating ones, and hidden ones that are
// placed as if alone.
float UIRect::AnchoredLength(int axis, float room, float width) {
    if (StretchesByAnchors(axis))
        return Limit(axis, room * (rules.anchorMax[axis] - rules.anchorMin[axis]) + rules.overhang[axis]);
    if (rules.length[axis].unit == UILength::Unit::Percent)
        return Limit(axis, Share(rules.length[axis], room));
    return Claim(axis, width + rules.margin.Sum(kAxisX)).preferred - rules.margin.Sum(axis);
}

void UIRect::PlaceByAnchors(const Rect& area) {
    ++layoutWork;
    const Rect room = rules.margin.Shrink(area);
    // Most that anchors place stretch, as fills and backgrounds do, which needs no call.
    const auto length = [this](int axis, float span, float width) {
        return StretchesByAnchors(axis)
                   ? Limit(axis, span * (rules.anchorMax[axis] - rules.anchorMin[axis]) + rules.overhang[axis])
                   : AnchoredLength(axis, span, width);
    };
    const float width = length(kAxisX, room.width, 0);
    Resize({width, length(kAxisY, room.height, width)}, true);
    anchorPoint = room.Min() + room.Size() * (rules.anchorMin + (rules.anchorMax - rules.anchorMin) * rules.pivot);
    MoveTo(anchorPoint + rules.offset);
}

void UIRect::PlaceIn(const Rect& outer) {
    ++layoutWork;
    const Rect room = rules.margin.Shrink(outer);
    Resize(room.Size(), true);
    const Rect parentArea = ParentRect()->PlacedRect();
    anchorPoint = {parentArea.x, parentArea.YMax()};
    laidOutAt = room.Min() + room.Size() * rules.pivot;
    MoveTo(laidOutAt);
}

void UIRect::Resize(Vec2 value, bool inParent) {
    everPlaced = inParent;
    arrivalPose.reset();
    if (!widgetsKnown)
        RefreshWidgets();
    for (const Widget* widget : widgets)
        value = widget->Fit(value);
    if (std::exchange(size, value) != value) {
        childrenPlaced = false;
        treeSettled = false;
    }
}

void UIRect::SettleTree() {
    if (treeSettled)
        return;
    PlaceChildren();
    treeSettled = true;
    for (UIRect* child : ShownChildren())
        child->SettleTree();
}
