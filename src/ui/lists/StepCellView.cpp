/*
 * Draws a row by handing its number, then each of its places, to the painters copied into the
 * cell.
 */
#include "ui/lists/StepCellView.h"

#include "core/GameUtils.h"
#include "engine/widgets/graphics/Text.h"

DEFINE_TYPE(StepCellView);

void StepCellView::OnCreate() {
    GameUtils::SetActive(log, false);
}

void StepCellView::SetCellData(int32_t cellIndex) {
    row = cellIndex;
    painters.onDrawInit(this, cellIndex);
    // With a step of 3, row 2 asks for items 6, 7 and 8, however many items there are.
    for (int32_t column = 0; column < step; ++column)
        painters.onDrawColumn(this, cellIndex, column, cellIndex * step + column);
    painters.onDrawRow(this, cellIndex);
}
