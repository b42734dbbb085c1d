/*
 * Takes over a workshop's order from another record and reads or changes its recipe levels. The
 * workshop's overall level is the extreme over the recipe indices in the client's catalogue, not
 * over the length of `Recipe`.
 */
#include "protocol/state/arcana/WorkshopData.h"

#include "flow/state/GameData.h"
#include "protocol/state/arcana/FormulaData.h"

namespace Zelqor::Struct {

void _WORKSHOP_DATA::UpdateWorkShop(const _WORKSHOP_DATA& source) {
    date = source.date;
    time = source.time;
    eArcanaWorkShop = source.eArcanaWorkShop;
    WorkShopID = source.WorkShopID;
    nMakingID = source.nMakingID;
    eMakingState = source.eMakingState;
    // Without this, the countdown would keep the cached end of the previous order.
    ResetEndTime();
}

int32_t _WORKSHOP_DATA::GetWorkShopLevel(bool maxLevel) const {
    // `GameData` must already hold the formula catalogue here.
    return GetWorkShopLevel(maxLevel, GameData::Inst()->FormulaData->GetFormulaCount(eArcanaWorkShop));
}

int32_t _WORKSHOP_DATA::GetWorkShopLevel(bool maxLevel, int32_t recipeCount) const {
    // Starting at the opposite extreme lets the first recipe replace it. A missing recipe counts
    // as level 0: with level 3 at index 0 and nothing at index 1, a count of 2 gives highest 3 and
    // lowest 0.
    int32_t level = maxLevel ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    for (int32_t i = 0; i < recipeCount; ++i)
        level = maxLevel ? std::max(level, GetRecipeLevel(i)) : std::min(level, GetRecipeLevel(i));
    return level;
}

int32_t _WORKSHOP_DATA::GetRecipeLevel(int32_t index) const {
    const Shared<_RECIPE_DATA> recipe = Recipe.At(index);
    return recipe ? recipe->nLevel : 0;
}

void _WORKSHOP_DATA::UpdateRecipeLevel(int32_t index, int32_t level) {
    // A recipe that the workshop lacks is ignored, not added.
    if (const Shared<_RECIPE_DATA> recipe = Recipe.At(index))
        recipe->nLevel = level;
}

} // namespace Zelqor::Struct
