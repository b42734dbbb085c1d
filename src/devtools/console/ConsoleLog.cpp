/*
 * Forwards a cell's row index to the list's callbacks; a negative index ignores taps.
 */
#include "devtools/console/ConsoleLog.h"

#include "engine/widgets/graphics/Text.h"

DEFINE_TYPE(ConsoleLog);

void ConsoleLog::RefreshCellView() {
    onSetText(text, DataIndex());
}

void ConsoleLog::OnClick() {
    if (DataIndex() >= 0)
        onClick(DataIndex());
}
