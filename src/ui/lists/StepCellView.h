#pragma once

#include "engine/widgets/controls/ListView.h"

class Text;

/// A row of a StepScroller, with `step` items side by side. Derive from it to give a row more to draw into.
class StepCellView : public ListCell {
public:
    /// Called in this order for a row. Each takes the cell and the row's number.
    struct Painters {
        Callback<Ref<StepCellView>, int32_t /*row*/> onDrawInit;
        /// Once for each column. In the last row `itemIndex` may be past the items, and that place must be hidden.
        Callback<Ref<StepCellView>, int32_t /*row*/, int32_t /*column*/, int32_t /*itemIndex*/> onDrawColumn;
        Callback<Ref<StepCellView>, int32_t /*row*/> onDrawRow;
    };

    void SetCellData(int32_t cellIndex);
    void RefreshCellView() override { SetCellData(row); }

    /// The component in the place of that column.
    template <class T>
    Ref<T> Item(int32_t column) const {
        return InRange(column, items.size()) && items[column] ? items[column]->GetComponent<T>() : Ref<T>();
    }

    std::vector<Ref<SceneObject>> items;
    int32_t step = 1;
    Painters painters;

protected:
    /// An override must call it.
    void OnCreate() override;

private:
    /// For developers; hidden.
    Ref<Text> log;
    int32_t row = 0;

    REFLECT(StepCellView, ListCell, FIELDS(step), OPTIONAL_FIELDS(items, log));
};
