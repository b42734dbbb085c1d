/*
 * Builds a catalogue of recipes grouped by workshop from the craft-recipe ids, then serves it by
 * workshop. The table holds a row per recipe level, and the constructor reduces these to one entry
 * per recipe. Later calls read only the finished lists.
 */
#include "protocol/state/arcana/FormulaData.h"

#include "tables/TableManager.h"

namespace Zelqor::Struct {
namespace {

std::vector<uint32_t> CraftRecipeIDs() {
    return TableManager::instance().mTableCraftRecipe.Keys().ToVector();
}

} // namespace

std::pair<Enum::eARCANAWORKSHOP, Enum::eWORKSHOPRECIPE> _FORMULA_DATA::_INFO::GetFormulaInfo() const {
    // Both parts are stored from 1 and returned from 0: type 203 is workshop 1, recipe 2.
    return {static_cast<Enum::eARCANAWORKSHOP>(type / 100 - 1), static_cast<Enum::eWORKSHOPRECIPE>(type % 100 - 1)};
}

_FORMULA_DATA::_FORMULA_DATA() : _FORMULA_DATA(CraftRecipeIDs()) {}

_FORMULA_DATA::_FORMULA_DATA(std::span<const uint32_t> recipeIDs) {
    for (const uint32_t id : recipeIDs) {
        const _INFO recipe{id / 100};
        const Enum::eARCANAWORKSHOP workshop = recipe.GetFormulaInfo().first;
        // Only the level 1 row adds a recipe, so its other levels make no duplicates: 20301 gives
        // type 203 and is kept, 20302 gives the same type and is skipped. Ids whose workshop falls
        // outside the array are dropped.
        if (id == recipe.GetFormulaID(1) && InRange(workshop, formulas.size()))
            formulas[workshop].push_back(recipe);
    }
}

std::span<const _FORMULA_DATA::_INFO> _FORMULA_DATA::GetFormulas(Enum::eARCANAWORKSHOP workshop) const {
    if (!InRange(workshop, formulas.size()))
        return {};
    return formulas[workshop];
}

int32_t _FORMULA_DATA::GetFormulaCount(Enum::eARCANAWORKSHOP workshop) const {
    return static_cast<int32_t>(GetFormulas(workshop).size());
}

} // namespace Zelqor::Struct
