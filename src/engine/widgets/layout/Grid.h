#pragma once

#include "engine/widgets/layout/Layout.h"

/// Rows of equal cells. `justify` places the columns within the width.
class Grid : public Layout {
public:
    /// A width of 0 shares the grid's width among a set number of columns, or else is that of the widest child.
    /// A height of 0 is that of the tallest child.
    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value) { ChangeLayout(cellSize, value); }
    Vec2 Gap() const { return gap; }
    void SetGap(Vec2 value) { ChangeLayout(gap, value); }
    /// 0 is as many as fit.
    int32_t Columns() const { return columns; }
    void SetColumns(int32_t value) { ChangeLayout(columns, value); }

    Extent MeasureItems(Items items, int axis, float width) override;
    void Arrange(Items items, const Rect& area) override;

private:
    struct Cells {
        Vec2 size;
        size_t columns = 1;
    };

    Extent CellWidth(Items items) const;
    Cells Divide(Items items, float width) const;

    Vec2 cellSize;
    Vec2 gap;
    int32_t columns = 0;

    REFLECT(Grid, Layout, FIELDS(cellSize, gap, columns));
};
