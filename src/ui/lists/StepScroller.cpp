/*
 * Turns a number of items into rows for the ListView on the same object, and has each cell that
 * the list asks for draw itself through the painters. The public calls reach the list through
 * GetScroller(), which makes this its source on first use.
 */
#include "ui/lists/StepScroller.h"

#include "core/GameUtils.h"
#include "engine/widgets/graphics/Text.h"

DEFINE_TYPE(StepScroller);

void StepScroller::OnCreate() {
    GameUtils::SetActive(baseStep, false);
}

void StepScroller::ReloadData(bool lastPosition) {
    GetScroller()->ReloadData(lastPosition ? 1 : 0);
    ShowWhetherEmpty();
}

void StepScroller::ReloadDataKeepPosition() {
    GetScroller()->ReloadDataKeepPosition();
    ShowWhetherEmpty();
}

void StepScroller::RefreshActiveCellViews() {
    GetScroller()->RefreshActiveCellViews();
}

Ref<ListView> StepScroller::GetScroller() {
    if (!_scroller) {
        _scroller = GetComponent<ListView>();
        _scroller->SetSource(this);
    }
    return _scroller;
}

int32_t StepScroller::GetNumberOfCells(ListView&) {
    const int32_t items = onCount();
    // Rounds up: 7 items with a step of 3 give (7 - 1) / 3 + 1 = 3 rows. A step below 1 counts as
    // 1, so the division never meets a zero.
    return items > 0 ? (items - 1) / std::max(baseStep->step, 1) + 1 : 0;
}

float StepScroller::GetCellViewSize(ListView& scroller, int32_t dataIndex) {
    if (onCellSize)
        return onCellSize(dataIndex);
    // The template is measured once and the size kept; only a size of 0 is measured again.
    if (_cellSize == 0)
        _cellSize = scroller.IsVertical() ? baseStep->Box().Height() : baseStep->Box().Width();
    return _cellSize;
}

Ref<ListCell> StepScroller::GetCellView(ListView& scroller, int32_t dataIndex, int32_t /*cellIndex*/) {
    const Ref<StepCellView> cell = scroller.TakeCell(baseStep);
    cell->Object()->SetName(Format("Cell {0}", dataIndex));
    // The cell gets a copy, so a painter set later reaches it only when the list next asks for
    // that cell.
    cell->painters = *this;
    Guarded([&] { cell->SetCellData(dataIndex); });
    return cell;
}

// Uses `_scroller` directly, so GetScroller() must have run before, as it has in both callers.
void StepScroller::ShowWhetherEmpty() {
    GameUtils::SetActive(textEmpty, GetNumberOfCells(*_scroller) == 0);
}
