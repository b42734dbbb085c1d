#include "mine/workshop/WorkshopRules.h"

#include "flow/state/GameData.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace WorkshopRules {

Shared<_TABLE_CRAFTRECIPE> Recipe(uint32_t key) {
    return TableManager::instance().mTableCraftRecipe.Find(key);
}

std::span<const _FORMULA_DATA::_INFO> Formulas(eARCANAWORKSHOP workShop) {
    const auto& formulas = GameData::Inst()->FormulaData;
    return formulas ? formulas->GetFormulas(workShop) : std::span<const _FORMULA_DATA::_INFO>();
}

Shared<_WORKSHOP_DATA> WorkShop(eARCANAWORKSHOP workShop) {
    const auto& base = GameData::Inst()->ArcanaData();
    return base ? base->GetWorkShop(workShop) : nullptr;
}

int32_t RecipeLevel(eARCANAWORKSHOP workShop, eWORKSHOPRECIPE recipe) {
    const auto record = WorkShop(workShop);
    return record ? record->GetRecipeLevel(recipe) : 0;
}

int32_t WorkShopLevel(const Shared<_WORKSHOP_DATA>& record) {
    if (!record)
        return 0;
    return record->GetWorkShopLevel(false, static_cast<int32_t>(Formulas(record->eArcanaWorkShop).size()));
}

bool AnyLearned(const Shared<_WORKSHOP_DATA>& record) {
    if (!record)
        return false;
    const auto count = static_cast<int32_t>(Formulas(record->eArcanaWorkShop).size());
    return count > 0 && record->GetWorkShopLevel(true, count) != 0;
}

bool CanPay(const SharedList<_TABLE_CRAFTRECIPE::_Item>& price) {
    return std::ranges::all_of(price, [](const _TABLE_CRAFTRECIPE::_Item& entry) {
        return entry.index == 0 || TableHelper::OwnedPoint(entry.index) >= entry.count;
    });
}

std::string MakingTimeText(int64_t minutes) {
    if (minutes <= 0)
        return {};
    const int64_t days = minutes / (24 * 60), hours = minutes / 60 % 24, rest = minutes % 60;
    std::string text;
    if (days > 0)
        text += Format("{0}{1}", days, Localize("UI_Event_String14"));
    if (hours > 0)
        text += Format("{0:00}{1}", hours, Localize("UI_Event_String15"));
    if (rest > 0)
        text += Format("{0:00}{1}", rest, Localize("UI_Event_String16"));
    // Making times are whole minutes, so the seconds part never shows.
    return text;
}

} // namespace WorkshopRules
