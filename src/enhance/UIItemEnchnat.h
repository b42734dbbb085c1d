#pragma once

#include "enhance/UIItemUpgrade.h"

/// Enchants a piece of equipment. The inventory loads it with `LoadUI<UIItemEnchnat>(UIItemEnchnat::kTemplate)`.
class UIItemEnchnat : public UIItemUpgrade {
public:
    static constexpr std::string_view kTemplate = "Datas/UI/Enhance/UIItemEnchnat";

    /// Also for accessories, potentials and pets. The caller shows the wait overlay. Calls `response` on success only.
    static void Send_EnchantItem(int32_t nItemID, int32_t nCount, Callback<> response);
    static void Send_ExpensionItem(int32_t nItemID, Callback<> response);

    REFLECT(UIItemEnchnat, UIItemUpgrade);
};
