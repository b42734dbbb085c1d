#pragma once

#include "inventory/details/UIItemInfo.h"

/// The pet window's details of the selected pet or soul stone.
class UIItemInfoPet : public UIItemInfo {
public:
    void SetItemData(Row tbl, Item item) override;

protected:
    /// Once the server has the mask, the pet window's red dots, deck and details follow it.
    void ReportSeen() override;

private:
    /// The item and mask last reported, so that a refused report is not sent again for the same item: redrawing
    /// after the answer would show it anew and send it again, without end.
    std::tuple<int32_t, int32_t, int32_t> reported{};

    REFLECT(UIItemInfoPet, UIItemInfo);
};
