/*
 * Finds the size of a row, and the length of a run of rows, by walking the groups and taking each
 * group's count off the number until it is used up. Setting the groups drops the old row objects,
 * measures the view and then sizes a new pool.
 */
#include "ui/lists/UIReuseScrollContainer2.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/ScrollView.h"

DEFINE_TYPE(UIReuseScrollContainer2);

namespace {

/// Larger rows need no smaller a pool than rows of this size.
constexpr int32_t kLargestPooledRow = 1000;

} // namespace

void UIReuseScrollContainer2::SetItemCount(std::vector<int32_t> count, std::vector<int32_t> sizes) {
    SetUp();
    GameUtils::DestroyAllChild(scrollRect->Content()->Object(), 1);
    listItem.clear();

    itemCount = std::move(count);
    itemSize = std::move(sizes);
    // Missing sizes become 0 and surplus ones are dropped, so one index serves both lists.
    itemSize.resize(itemCount.size());
    int32_t totalCount = 0;
    for (int32_t& rows : itemCount) {
        rows = std::max(rows, 0);
        totalCount += rows;
    }
    // Sets `viewSize`, which VisibleLength() returns, so it comes before the pool is sized.
    SetItemCount(totalCount);
    startIndex = 0;
    ResizePool(SmallestRow());
}

void UIReuseScrollContainer2::SetItemCount(int32_t totalCount) {
    rowCount = std::max(totalCount, 0);
    SetScrollRectSize();
}

void UIReuseScrollContainer2::SetScrollRectSize() {
    viewSize = Along(scrollRect->Viewport()->Size());
    ResizeContent();
}

int32_t UIReuseScrollContainer2::GetItemSize(int32_t index) const {
    for (size_t group = 0; group < itemCount.size(); ++group) {
        // With groups of 3 and 5 rows, row 4 is past the first group, becomes 1 and takes the
        // second group's size. A row past all groups has size 0.
        if (index < itemCount[group])
            return itemSize[group];
        index -= itemCount[group];
    }
    return 0;
}

int64_t UIReuseScrollContainer2::RowsLength(int32_t count, bool reverse) const {
    int64_t length = 0;
    for (size_t i = 0; i < itemCount.size() && count > 0; ++i) {
        const size_t group = reverse ? itemCount.size() - 1 - i : i;
        // For 4 rows of groups of 3 and 5, this adds 3 rows of the first and 1 of the second; in
        // reverse, 4 of the second. The count may then drop below 0, which ends the loop.
        length += int64_t{std::min(count, itemCount[group])} * (itemSize[group] + spacing);
        count -= itemCount[group];
    }
    return length;
}

int32_t UIReuseScrollContainer2::SmallestRow() const {
    // Sizes of 0 are passed over, so sizes of 0 and 1200 give 1000, and so does an empty list.
    int32_t smallest = kLargestPooledRow;
    for (const int32_t size : itemSize)
        if (size > 0)
            smallest = std::min(smallest, size);
    return smallest;
}
