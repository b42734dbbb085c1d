#pragma once

#include "engine/widgets/Widget.h"

/// Places the children that are switched on and not floating, in sibling order, from the top left.
class Layout : public Widget {
public:
    using Items = std::span<UIRect* const>;

    virtual Extent MeasureItems(Items items, int axis, float width) = 0;
    virtual void Arrange(Items items, const Rect& area) = 0;

    LayoutJustify Justify() const { return justify; }
    void SetJustify(LayoutJustify value) { ChangeLayout(justify, value); }

protected:
    /// The room before the first of `count` items, and the extra room between two, when `spare` is left over.
    std::pair<float, float> Spread(float spare, size_t count) const;

private:
    LayoutJustify justify = LayoutJustify::Start;

    REFLECT(Layout, Widget, FIELDS(justify));
};

/// Children that grow share the room that the others leave. When room is short, the largest give way first.
class LinearLayout : public Layout {
public:
    float Gap() const { return gap; }
    void SetGap(float value) { ChangeLayout(gap, value); }
    LayoutAlign Align() const { return align; }
    void SetAlign(LayoutAlign value) { ChangeLayout(align, value); }

    Extent MeasureItems(Items items, int axis, float width) override;
    void Arrange(Items items, const Rect& area) override;

protected:
    LinearLayout(int mainAxis, LayoutAlign align) : mainAxis(mainAxis), align(align) {}

private:
    struct Share {
        float weight = 0;
        float low = 0;
        float high = 0;
        float size = 0;
        bool settled = false;
    };

    LayoutAlign AlignOf(const UIRect& item) const;
    float WidthInColumn(UIRect& item, float width) const;
    float Gaps(Items items) const;
    Extent MeasureAlong(Items items, float width) const;
    /// Fills `shares` with the items' sizes along the main axis.
    void ShareOut(Items items, Vec2 room);
    void Distribute(float room);

    int mainAxis;
    float gap = 0;
    LayoutAlign align;
    std::vector<Share> shares;

    REFLECT(LinearLayout, Layout, FIELDS(gap, align));
};

/// Left to right; centred vertically unless told otherwise.
class Row : public LinearLayout {
public:
    Row() : LinearLayout(kAxisX, LayoutAlign::Center) {}

    REFLECT(Row, LinearLayout);
};

/// Top to bottom; stretched to the full width unless told otherwise.
class Column : public LinearLayout {
public:
    Column() : LinearLayout(kAxisY, LayoutAlign::Stretch) {}

    REFLECT(Column, LinearLayout);
};

/// A plain rectangle. Like any without a layout, it lays its children over each other and asks for the room of the
/// largest.
class Stack : public Widget {
    REFLECT(Stack, Widget);
};
