/*
 * Runs the shared row pool for rows of one size, where any length is a plain multiplication.
 */
#include "ui/lists/UIReuseScrollContainer.h"

#include "engine/widgets/controls/ScrollView.h"

DEFINE_TYPE(UIReuseScrollContainer);

void UIReuseScrollContainer::Init() {
    // The flag is set before SetUp() runs, so the template is measured once, whether OnCreate() or
    // SetItemCount() comes first.
    if (!std::exchange(init, true))
        SetUp();
}

void UIReuseScrollContainer::SetItemCount(int32_t count, int32_t start) {
    Init();
    rowCount = std::max(count, 0);
    startIndex = std::max(start, 0);
    ResizeContent();
    ResizePool(ItemSize());
    BindAll();
}

int64_t UIReuseScrollContainer::RowsLength(int32_t count, bool /*reverse*/) const {
    // Multiplied in 64 bits. With rows of 100 and a spacing of 10, 3 rows take 330, the last gap
    // included.
    return int64_t{count} * (ItemSize() + spacing);
}

int32_t UIReuseScrollContainer::VisibleLength() const {
    return Along(scrollRect->Box().Size());
}
