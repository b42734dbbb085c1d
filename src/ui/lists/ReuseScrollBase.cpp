#include "ui/lists/ReuseScrollBase.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/ScrollView.h"

DEFINE_TYPE(ReuseScrollBase);

namespace {

/// For the rows that are partly in view at either end.
constexpr int32_t kExtraRows = 2;

} // namespace

void ReuseScrollBase::FindScrollView() {
    if (!scrollRect)
        scrollRect = GetComponent<ScrollView>();
}

void ReuseScrollBase::SetUp() {
    FindScrollView();
    if (!baseItem)
        baseItem = scrollRect->Content()->Object()->Child(0);
    scrollDirection = scrollRect->Horizontal() ? ScrollDirection::Horizontal
                      : scrollRect->Vertical() ? ScrollDirection::Vertical
                                               : ScrollDirection::None;
    // Only once: a template that stretches shrinks with the content of an empty list.
    if (sizeBaseItem == Vec2::Zero()) {
        const Vec2 size = UIRect::Of(baseItem)->Size();
        sizeBaseItem = {std::nearbyint(size.x), std::nearbyint(size.y)};
    }
    baseItem->SetActive(false);
}

int ReuseScrollBase::Axis() const {
    return scrollDirection == ScrollDirection::Horizontal ? kAxisX : kAxisY;
}

int32_t ReuseScrollBase::Along(Vec2 size) const {
    return scrollDirection == ScrollDirection::None ? 0 : TruncateToInt(size[Axis()]);
}

void ReuseScrollBase::SetSize(float length) {
    scrollRect->Box().SetLength(scrollRect->Horizontal() ? kAxisX : kAxisY, length);
}

int32_t ReuseScrollBase::GetContentSize(int32_t index, bool skipLastSpace, bool reverse) const {
    const int64_t length = RowsLength(index, reverse) - (skipLastSpace ? spacing : 0);
    return static_cast<int32_t>(Clamp<int64_t>(length, 0, std::numeric_limits<int32_t>::max()));
}

Vec2 ReuseScrollBase::GetItemPosition(int32_t index) const {
    if (scrollDirection == ScrollDirection::None)
        return {};
    const auto start = static_cast<float>(GetContentSize(index));
    return Axis() == kAxisX ? Vec2(start, 0) : Vec2(0, -start);
}

int32_t ReuseScrollBase::GetContentPosition() const {
    return Along(scrollRect->ScrollOffset());
}

void ReuseScrollBase::SetContentOffset(int32_t offset) {
    Vec2 position = scrollRect->ScrollOffset();
    position[Axis()] -= static_cast<float>(offset);
    scrollRect->SetScrollOffset(position);
}

void ReuseScrollBase::ResizeContent() {
    if (scrollDirection == ScrollDirection::None)
        return;
    Vec2 size = sizeBaseItem;
    size[Axis()] = static_cast<float>(GetContentSize(rowCount, /*skipLastSpace=*/true));
    scrollRect->Content()->SetSize(rowCount > 0 ? size : Vec2::Zero());
}

void ReuseScrollBase::ResizePool(int32_t smallestRow) {
    const int32_t stride = smallestRow + spacing;
    showCount = Clamp((stride > 0 ? VisibleLength() / stride : 0) + kExtraRows, 0, std::max(rowCount, 0));
    if (std::ssize(listItem) < showCount)
        listItem.resize(showCount);
    for (int32_t slot = showCount; slot < std::ssize(listItem); ++slot)
        GameUtils::SetActive(listItem[slot], false);
    loadItems = false;
}

// The callbacks may set another count, so these walks look at the pool afresh for each slot.

void ReuseScrollBase::BindAll() {
    for (int32_t slot = 0; slot < showCount; ++slot)
        SetItem(slot, /*created=*/false);
}

void ReuseScrollBase::UpdateData(int32_t index) {
    if (index != -1) {
        if (index >= startIndex && index - startIndex < showCount)
            onUpdateData(index, listItem[index - startIndex]);
        return;
    }
    for (int32_t slot = 0; slot < std::ssize(listItem); ++slot) {
        const Ref<SceneObject> row = listItem[slot];
        if (HidesSpareRows())
            GameUtils::SetActive(row, slot < showCount && startIndex + slot < rowCount);
        onUpdateData(startIndex + slot, row);
    }
}

void ReuseScrollBase::OnUpdate() {
    if (!scrollRect || std::exchange(loadItems, true))
        return;
    for (int32_t slot = 0; slot < showCount; ++slot) {
        if (listItem[slot])
            continue;
        // An object made for no row would never get its onResetData.
        if (startIndex + slot >= rowCount) {
            loadItems = false;
            continue;
        }
        listItem[slot] = baseItem->Instantiate(scrollRect->Content()->Object());
        SetItem(slot, /*created=*/true);
    }
}

void ReuseScrollBase::SetItem(int32_t slot, bool created) {
    const Ref<SceneObject> row = listItem[slot];
    const int32_t index = startIndex + slot;
    GameUtils::SetActive(row, index < rowCount);
    if (!row || index >= rowCount)
        return;

    row->SetName(Format("item_{0:00}", index));
    Vec2 size = sizeBaseItem;
    size[Axis()] = static_cast<float>(GetItemSize(index));
    const Ref<UIRect> rect = UIRect::Of(row);
    rect->SetAnchor(Anchor::TopLeft);
    rect->SetSize(size);
    rect->SetAnchoredPosition(GetItemPosition(index));
    (created ? onResetData : onUpdateData)(index, row);
}

void ReuseScrollBase::OnLateUpdate() {
    // A template without a scroll view has nothing to follow.
    if (!scrollRect)
        return;
    const int32_t position = GetContentPosition();
    const int32_t before = std::exchange(lastPosition, position);
    while (position < before && showCount > 0 && startIndex > 0 && position < GetContentSize(startIndex)) {
        --startIndex;
        std::rotate(listItem.begin(), listItem.begin() + showCount - 1, listItem.begin() + showCount);
        SetItem(0, /*created=*/false);
    }
    while (position > before && showCount > 0 && startIndex < rowCount - showCount &&
           GetContentSize(startIndex + showCount) < position + VisibleLength()) {
        ++startIndex;
        std::rotate(listItem.begin(), listItem.begin() + 1, listItem.begin() + showCount);
        SetItem(showCount - 1, /*created=*/false);
    }
}

void ReuseScrollBase::ScrollTo(int32_t index) {
    int32_t row = std::min(index, rowCount - 1);
    if (row < 0)
        return;
    // A fling still under way would carry the row away again.
    scrollRect->StopMovement();
    const int32_t lastStart = std::max(0, GetContentSize(rowCount, /*skipLastSpace=*/true) - VisibleLength());
    const int32_t position = std::min(GetContentSize(row), lastStart);
    SetContentOffset(GetContentPosition() - position);

    // A near row is left to the recycling; for a far one, that would draw every row on the way. The pool may also start
    // past where the list can scroll to (a count set with a late first row, near the end), and the rows before it would
    // never be drawn: then it starts again from the first row in view.
    if (row >= startIndex && row < startIndex + showCount && position >= GetContentSize(startIndex))
        return;
    while (row > 0 && GetContentSize(row) > position)
        --row;
    startIndex = row;
    lastPosition = GetContentPosition();
    BindAll();
}
