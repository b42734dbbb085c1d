#pragma once

#include "engine/widgets/controls/ListView.h"

class Text;

/// One row of the log console. Its list says what it shows and what a tap on it does.
class ConsoleLog : public ListCell {
public:
    /// Draws the row of that index into the label.
    Callback<Ref<Text>, int32_t> onSetText;
    Callback<int32_t> onClick;

    void RefreshCellView() override;
    void OnClick();

    Ref<Text> text;

private:
    REFLECT(ConsoleLog, ListCell, FIELDS(text), OPERATIONS(OnClick));
};
