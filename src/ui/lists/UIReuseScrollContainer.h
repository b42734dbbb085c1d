#pragma once

#include "ui/lists/ReuseScrollBase.h"

/// A recycling list whose rows are all as large as their template.
class UIReuseScrollContainer : public ReuseScrollBase {
public:
    /// Keeps the row objects and the scroll position. `start` is the row for the first of them.
    void SetItemCount(int32_t count, int32_t start);
    void SetItemCount(int32_t count) { SetItemCount(count, startIndex); }
    /// Draws the rows in the pool again.
    void UpdateItem() { BindAll(); }
    void Init();

    int32_t ViewSize() const { return VisibleLength(); }
    int32_t ItemSize() const { return Along(sizeBaseItem); }
    int32_t GetItemSize(int32_t /*index*/) const override { return ItemSize(); }

private:
    void OnCreate() override { Init(); }
    int64_t RowsLength(int32_t count, bool reverse) const override;
    int32_t VisibleLength() const override;
    bool HidesSpareRows() const override { return true; }

    bool init = false;

    REFLECT(UIReuseScrollContainer, ReuseScrollBase);
};
