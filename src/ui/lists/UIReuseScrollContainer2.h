#pragma once

#include "ui/lists/ReuseScrollBase.h"

/// A recycling list whose rows come in groups, each with a row size of its own.
class UIReuseScrollContainer2 : public ReuseScrollBase {
public:
    /// The rows of each group, and their sizes. Makes new row objects from the first row on, but does not scroll:
    /// follow it with ScrollTo() or DirtyPosition().
    void SetItemCount(std::vector<int32_t> count, std::vector<int32_t> sizes);
    /// Changes only how many of the groups' rows there are to scroll through.
    void SetItemCount(int32_t totalCount);
    /// Measures the view again and fits the content to the rows.
    void SetScrollRectSize();
    /// Has the pool catch up with the scroll position, late in this frame.
    void DirtyPosition() { lastPosition = -1; }

    int32_t GetItemSize(int32_t index) const override;

private:
    void OnCreate() override { FindScrollView(); }
    int64_t RowsLength(int32_t count, bool reverse) const override;
    int32_t VisibleLength() const override { return viewSize; }
    bool HidesSpareRows() const override { return false; }
    int32_t SmallestRow() const;

    /// By group, and of equal length.
    std::vector<int32_t> itemCount;
    std::vector<int32_t> itemSize;
    int32_t viewSize = 0;

    REFLECT(UIReuseScrollContainer2, ReuseScrollBase);
};
