#pragma once

#include "protocol/Forward.h"
#include "protocol/enums/MineEnums.h"
#include "protocol/state/arcana/FormulaData.h"
#include "tables/rows/world/MineRows.h"

#include <span>
#include <string>

/// What the workshop's tabs read of the base record and the recipe table, apart from any widget.
namespace WorkshopRules {

/// The recipe row of a key, or null.
Shared<_TABLE_CRAFTRECIPE> Recipe(uint32_t key);
/// The recipes of a workshop in the catalogue's order; none before the base first loaded.
std::span<const Zelqor::Struct::_FORMULA_DATA::_INFO> Formulas(Zelqor::Enum::eARCANAWORKSHOP workShop);
/// The workshop's record, or null.
Shared<Zelqor::Struct::_WORKSHOP_DATA> WorkShop(Zelqor::Enum::eARCANAWORKSHOP workShop);
/// A recipe's level in the base record; 0 without a record or while not learned.
int32_t RecipeLevel(Zelqor::Enum::eARCANAWORKSHOP workShop, Zelqor::Enum::eWORKSHOPRECIPE recipe);
/// The lowest level over the workshop's recipes, which is how far every recipe may rise; 0 without a record.
int32_t WorkShopLevel(const Shared<Zelqor::Struct::_WORKSHOP_DATA>& record);
/// Some recipe of the workshop is learned. False without a record or recipes.
bool AnyLearned(const Shared<Zelqor::Struct::_WORKSHOP_DATA>& record);
/// The player's points cover every entry that names an item.
bool CanPay(const SharedList<_TABLE_CRAFTRECIPE::_Item>& price);
/// A duration in minutes as days, hours, minutes and seconds, each part only when above 0; empty for none.
std::string MakingTimeText(int64_t minutes);

} // namespace WorkshopRules
