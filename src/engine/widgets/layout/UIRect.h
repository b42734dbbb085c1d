#pragma once

#include "engine/widgets/layout/LayoutTypes.h"

#include <memory>

class Canvas;
class Layout;
class Widget;

/// The rectangle of a UI object, y up. The object's position is that of the pivot. See docs/widgets.md.
///
/// Below a Row, Column or Grid, that layout places it. Anywhere else its anchors do: by default it fills its parent,
/// a set width or height centres it, and along an axis where it neither stretches nor has a set length it is as
/// large as its content.
///
/// Sizes and anchored positions are worked out when read, so they are always right, in hidden windows too. Only the
/// object's own position lags until the frame's layout or LayOutNow().
class UIRect final : public Component {
public:
    /// The object's rectangle, which is added if it has none.
    static Ref<UIRect> Of(const Ref<SceneObject>& object) { return object->GetOrAddComponent<UIRect>(); }

    UIRect();
    ~UIRect() override;

    Vec2 Size();
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    /// In the object's own space, where the pivot is at zero.
    Rect LocalRect();
    /// The same without the padding.
    Rect ContentRect() { return rules.padding.Shrink(LocalRect()); }
    /// The upright bounds in world space, which below a screen canvas is screen pixels.
    Rect WorldRect();
    /// Of the pivot. Unlike the object's own, these two never work from a position that layout has yet to change.
    Vec3 WorldPosition();
    void SetWorldPosition(Vec3 value);
    /// A point of world space in the object's own; nothing while the object is scaled flat.
    std::optional<Vec2> ToLocal(Vec2 worldPoint) const;
    /// The size that the content asks for; the height is that at the present width.
    float PreferredWidth();
    float PreferredHeight();

    /// Brings the positions of the object, its ancestors and all that is shown below it up to date.
    void LayOutNow();

    void SetSize(Vec2 value);
    void SetWidth(UILength value) { SetLength(kAxisX, value); }
    void SetHeight(UILength value) { SetLength(kAxisY, value); }
    void SetLength(int axis, UILength value);
    UILength WidthRule() const { return rules.length[kAxisX]; }
    UILength HeightRule() const { return rules.length[kAxisY]; }
    UILength LengthRule(int axis) const { return rules.length[axis]; }

    float MinWidth() const { return rules.minSize.x; }
    void SetMinWidth(float value) { Change(rules.minSize.x, value); }
    float MinHeight() const { return rules.minSize.y; }
    void SetMinHeight(float value) { Change(rules.minSize.y, value); }
    float MaxWidth() const { return rules.maxSize.x; }
    void SetMaxWidth(float value) { Change(rules.maxSize.x, value); }
    float MaxHeight() const { return rules.maxSize.y; }
    void SetMaxHeight(float value) { Change(rules.maxSize.y, value); }
    Vec2 MaxSize() const { return rules.maxSize; }

    /// Kept free around the rectangle.
    Insets Margin() const { return rules.margin; }
    void SetMargin(Insets value) { Change(rules.margin, value); }
    /// Kept free of children and text inside it.
    Insets Padding() const { return rules.padding; }
    void SetPadding(Insets value) { Change(rules.padding, value); }

    // In a layout.

    /// Above 0: the share it takes of the room that the others of its row or column leave.
    float Grow() const { return rules.grow; }
    void SetGrow(float value) { Change(rules.grow, value); }
    /// Overrides the `align` of its row or column.
    LayoutAlign Place() const { return rules.place; }
    void SetPlace(LayoutAlign value) { Change(rules.place, value); }
    /// A floating rectangle follows its anchors wherever it is, ignores its parent's padding and takes no room.
    bool IsFloating() const { return rules.floating; }
    void SetFloating(bool value);
    bool IsInLayout();

    // Anchored.

    /// Sets anchors and pivot.
    void SetAnchor(Anchor preset);
    /// Fill for anchors that match no preset.
    Anchor GetAnchor() const;
    Vec2 AnchorMin() const { return rules.anchorMin; }
    void SetAnchorMin(Vec2 value) { ChangeAnchor(rules.anchorMin, value); }
    Vec2 AnchorMax() const { return rules.anchorMax; }
    void SetAnchorMax(Vec2 value) { ChangeAnchor(rules.anchorMax, value); }
    Vec2 Pivot() const { return rules.pivot; }
    void SetPivot(Vec2 value) { Change(rules.pivot, value); }
    /// From the anchors to the pivot. Moving the object changes it too.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 value);
    /// The size; but along an axis that stretches, how much larger it is than the span of its anchors.
    Vec2 SizeDelta();
    void SetSizeDelta(Vec2 value);
    /// From the lower-left anchor to the lower-left corner, and likewise for the upper right.
    Vec2 OffsetMin() { return AnchoredPosition() - SizeDelta() * rules.pivot; }
    void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
    Vec2 OffsetMax() { return OffsetMin() + SizeDelta(); }
    void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }

    // For widgets and layouts. An outer size includes the margin.

    void InvalidateLayout();
    void InvalidatePaint();
    /// The outer size that it asks for. `outerWidth` matters only to the height.
    Extent Claim(int axis, float outerWidth = 0);
    /// The outer size that it takes when offered `room`.
    float SizeWithin(int axis, float room, bool stretch, float outerWidth = 0);
    void PlaceIn(const Rect& outer);

    UIRect* ParentRect();
    /// The same by reference. Setting it moves the object, which is then laid out in its new parent.
    Ref<UIRect> Parent() { return ParentRect(); }
    void SetParent(const Ref<UIRect>& parent) { Object()->SetParent(parent->Object(), false); }
    /// Live lists, for walks that run no callbacks: the children that are switched on, and the enabled widgets.
    std::span<UIRect* const> ShownChildren();
    std::span<Widget* const> Widgets();
    bool ClipsChildren();
    /// From the object's space to its parent's.
    Mat4 LocalPose() const;
    /// As last laid out.
    Rect PlacedRect() const { return {-size.x * rules.pivot.x, -size.y * rules.pivot.y, size.x, size.y}; }
    /// How many rectangles have been measured or placed so far.
    static int64_t LayoutWork();

private:
    struct Rules {
        std::array<UILength, 2> length;
        Vec2 minSize;
        Vec2 maxSize{kInfinity, kInfinity};
        Insets margin;
        Insets padding;
        float grow = 0;
        LayoutAlign place = LayoutAlign::Auto;
        bool floating = false;
        Vec2 anchorMin{0, 0};
        Vec2 anchorMax{1, 1};
        Vec2 pivot{0.5f, 0.5f};
        Vec2 offset;
        /// The size delta along axes that stretch.
        Vec2 overhang;
    };

    template <class T>
    void Change(T& rule, const T& value) {
        if (std::exchange(rule, value) != value)
            InvalidateLayout();
    }

    void ChangeAnchor(Vec2& anchor, Vec2 value);
    void InvalidatePlacement();
    /// Marks the canvas of the outermost rectangle for painting; `root` is that rectangle, found by the caller's walk.
    void PaintFrom(UIRect& root);

    void OnAttached() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;
    void OnPoseChanged() override;
    bool HearsPose() const override { return true; }
    void OnActiveChanged() override;
    void OnComponentsChanged() override;

    void SetOffsets(Vec2 min, Vec2 max);
    bool Stretches(int axis);
    /// The same for a rectangle that no layout places, which its anchors alone size.
    bool StretchesByAnchors(int axis) const {
        return rules.anchorMin[axis] != rules.anchorMax[axis] && rules.length[axis].IsAuto();
    }
    void RefreshWidgets();
    void RefreshChildren();
    void ForgetChildren();
    /// After the children changed order, from `before`, moves those that traded places where that is all a layout
    /// would do, and gives whether it did.
    bool TradePlaces(std::span<UIRect* const> before);

    Extent MeasureContent(int axis, float width);
    Extent MeasureOverlay(int axis, float width);
    float Limit(int axis, float length) const;
    /// No object above has a rectangle, so that this one is a root; one that is in a UI tree but has no parent
    /// rectangle is to get one.
    bool OutsideUI();
    void Resolve();
    void ResolveAsRoot();
    void PlaceChildren();
    void PlaceHidden(UIRect& child);
    void PlaceByAnchors(const Rect& area);
    float AnchoredLength(int axis, float room, float width);
    Rect InnerRect() const { return rules.padding.Shrink(PlacedRect()); }
    Rect AreaFor(const UIRect& child) const { return child.rules.floating ? PlacedRect() : InnerRect(); }
    /// `inParent` tells a rectangle that its parent places from a root.
    void Resize(Vec2 value, bool inParent);
    void MoveTo(Vec2 value);
    void SettleTree();

    Rules rules;

    Vec2 size;
    /// In the parent's space: the point that the anchored position counts from, and where the pivot was last seen.
    Vec2 anchorPoint;
    Vec2 knownPosition;
    /// Below a layout, where it last placed the pivot.
    Vec2 laidOutAt;
    /// The local pose with which a placed rectangle came to a new parent, until it is next placed or posed. Held
    /// apart, as it is seldom there and every rectangle of every panel and template would carry its room.
    std::unique_ptr<Mat4> arrivalPose;

    std::optional<Extent> contentWidth;
    std::optional<Extent> contentHeight;
    float contentHeightAt = 0;
    /// The count of canvas paintings when a mark for painting last passed this rectangle on its way up, or -1. Until
    /// the next painting the canvas above is marked, or was hidden, or the tree moved and marked its new canvas.
    int64_t paintMarkedAt = -1;
    // Side by side, so that they share one word.
    bool everPlaced = false;
    bool childrenPlaced = false;
    bool treeSettled = false;
    bool childrenKnown = false;
    bool widgetsKnown = false;

    // What the object and its neighbours hold, looked up again after a change.
    Ref<UIRect> parentRect;
    /// The count of changes to UI trees when the parent object was last found to have no rectangle, and when no object
    /// above was, or -1. Until the next change, or a move of the object to another parent, that still holds.
    int64_t noParentRectSince = -1;
    int64_t outsideUISince = -1;
    std::vector<UIRect*> shownChildren;
    std::vector<UIRect*> flowingChildren;
    std::vector<Widget*> widgets;
    Layout* layout = nullptr;
    Canvas* canvas = nullptr;

    REFLECT(UIRect, Component, FIELDS(rules, knownPosition), PROPERTY("parent", Parent, SetParent),
            PROPERTY("size", Size, SetSize), PROPERTY("width", WidthRule, SetWidth),
            PROPERTY("height", HeightRule, SetHeight), PROPERTY("minWidth", MinWidth, SetMinWidth),
            PROPERTY("minHeight", MinHeight, SetMinHeight), PROPERTY("maxWidth", MaxWidth, SetMaxWidth),
            PROPERTY("maxHeight", MaxHeight, SetMaxHeight), PROPERTY("margin", Margin, SetMargin),
            PROPERTY("padding", Padding, SetPadding), PROPERTY("grow", Grow, SetGrow),
            PROPERTY("place", Place, SetPlace), PROPERTY("floating", IsFloating, SetFloating),
            PROPERTY("anchor", GetAnchor, SetAnchor), PROPERTY("anchorMin", AnchorMin, SetAnchorMin),
            PROPERTY("anchorMax", AnchorMax, SetAnchorMax), PROPERTY("pivot", Pivot, SetPivot),
            PROPERTY("offset", AnchoredPosition, SetAnchoredPosition),
            PROPERTY("anchoredPosition", AnchoredPosition, SetAnchoredPosition),
            PROPERTY("sizeDelta", SizeDelta, SetSizeDelta), PROPERTY("offsetMin", OffsetMin, SetOffsetMin),
            PROPERTY("offsetMax", OffsetMax, SetOffsetMax));
};

/// The upright bounds of `rect` after `transform`.
Rect TransformedBounds(const Mat4& transform, const Rect& rect);
