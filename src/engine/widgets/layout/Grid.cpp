/*
 * Lays items out row by row in cells of one size. Measuring the height and arranging both go
 * through Divide(), so they agree on cell size and column count for the same width.
 */
#include "engine/widgets/layout/Grid.h"

DEFINE_TYPE(Grid);

namespace {

/// Lets a width that was made for so many columns hold them in spite of rounding.
constexpr float kRounding = 0.01f;

// There is one gap fewer than cells: 3 cells of 50 with a gap of 10 span 170.
float Span(size_t count, float cell, float gap) {
    return count == 0 ? 0 : static_cast<float>(count) * (cell + gap) - gap;
}

} // namespace

Extent Grid::CellWidth(Items items) const {
    if (cellSize.x > 0)
        return {cellSize.x, cellSize.x};
    Extent widest;
    for (UIRect* item : items)
        widest = Max(widest, item->Claim(kAxisX));
    return widest;
}

Grid::Cells Grid::Divide(Items items, float width) const {
    Cells cells{.size = cellSize};
    if (columns > 0) {
        cells.columns = static_cast<size_t>(columns);
        // The extra gap makes up for the one missing after the last column: 320 wide with a gap of
        // 10 and 3 columns gives cells of 100.
        if (cellSize.x <= 0)
            cells.size.x = std::max(0.0f, (width + gap.x) / static_cast<float>(columns) - gap.x);
    } else {
        cells.size.x = CellWidth(items).preferred;
        // A stride of at least 1 keeps empty or zero-width cells from causing a division by zero.
        const float stride = std::max(cells.size.x + gap.x, 1.0f);
        cells.columns = static_cast<size_t>(std::max(1, FloorToInt((width + gap.x + kRounding) / stride)));
    }
    // Heights are claimed at the final cell width, so this has to follow the choice of columns.
    if (cellSize.y <= 0)
        for (UIRect* item : items)
            cells.size.y = std::max(cells.size.y, item->Claim(kAxisY, cells.size.x).preferred);
    return cells;
}

Extent Grid::MeasureItems(Items items, int axis, float width) {
    if (axis == kAxisX) {
        const Extent cell = CellWidth(items);
        const size_t most = columns > 0 ? static_cast<size_t>(columns) : items.size();
        // With a free number of columns the grid can shrink to a single one, or to nothing without
        // items.
        const size_t fewest = columns > 0 ? most : std::min<size_t>(most, 1);
        return {Span(fewest, cell.least, gap.x), Span(most, cell.preferred, gap.x)};
    }
    const Cells cells = Divide(items, width);
    // Rounds the rows up: 7 items in 3 columns take 3 rows.
    const float height = Span((items.size() + cells.columns - 1) / cells.columns, cells.size.y, gap.y);
    return {height, height};
}

void Grid::Arrange(Items items, const Rect& area) {
    const Cells cells = Divide(items, area.width);
    const auto [lead, extraGap] = Spread(area.width - Span(cells.columns, cells.size.x, gap.x), cells.columns);
    const Vec2 stride = cells.size + gap + Vec2(extraGap, 0);
    for (size_t i = 0; i < items.size(); ++i) {
        const size_t row = i / cells.columns;
        const Vec2 fromTopLeft = stride * Vec2(static_cast<float>(i % cells.columns), static_cast<float>(row));
        items[i]->PlaceIn(
            {area.x + lead + fromTopLeft.x, area.YMax() - fromTopLeft.y - cells.size.y, cells.size.x, cells.size.y});
    }
}
