/*
 * Fills a store drop-down with three localized names and selects the shared choice.
 */
#include "economy/passes/StoreChoices.h"

#include "economy/shop/InterShop.h"
#include "engine/widgets/controls/DropDown.h"
#include "tables/TableHelper.h"

namespace StoreChoices {

void Show(const Ref<DropDown>& dropdown) {
    if (!dropdown)
        return;
    std::vector<std::string> names;
    for (const std::string_view key : {"UI_shop_store_1", "UI_shop_store_2", "UI_shop_store_3"})
        names.push_back(TableHelper::GetLocalization(key));
    dropdown->SetOptions(std::move(names));
    // Stores count from 1 and options from 0: store 2 selects entry 1.
    dropdown->SetValueSilently(InterShop::testStore - 1);
}

} // namespace StoreChoices
