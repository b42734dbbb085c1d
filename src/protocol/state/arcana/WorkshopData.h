#pragma once

#include "engine/Prelude.h"
#include "protocol/enums/MineEnums.h"
#include "protocol/state/arcana/ArcanaTime.h"

namespace Zelqor::Struct {

/// A workshop and its current order, which is done at the end time.
struct _WORKSHOP_DATA : _ARCANA_TIME {
    struct _RECIPE_DATA {
        int32_t nLevel = 0;
        int32_t nCount = 0;
        RECORD(_RECIPE_DATA, FIELDS(nLevel, nCount));
    };

    struct _CONSUME_DATA {
        int32_t nLevel = 0;
        int32_t nCount = 0;
        RECORD(_CONSUME_DATA, FIELDS(nLevel, nCount));
    };

    Enum::eARCANAWORKSHOP eArcanaWorkShop{};
    int32_t WorkShopID = 0;
    SharedList<Shared<_RECIPE_DATA>> Recipe;
    SharedList<Shared<_CONSUME_DATA>> Consume;
    int32_t nCount = 0;    ///< Items in the order.
    int32_t nMakingID = 0; ///< (workshop + 1) * 10000 + (recipe + 1) * 100 + level.
    Enum::eRECIPESTATE eMakingState{};

    /// The index of the recipe being made.
    int32_t GetRecipe() const { return nMakingID / 100 % 100 - 1; }
    /// Takes over the order and its end, but not the recipes, `Consume` or `nCount`.
    void UpdateWorkShop(const _WORKSHOP_DATA& source);
    /// `GetWorkShopLevel` over the recipes that the client's catalogue has for this workshop.
    int32_t GetWorkShopLevel(bool maxLevel) const;
    /// The highest or lowest level of the first recipes. Of no recipes, the opposite extreme of int32.
    int32_t GetWorkShopLevel(bool maxLevel, int32_t recipeCount) const;
    /// 0 for a recipe that the workshop lacks.
    int32_t GetRecipeLevel(int32_t index) const;
    void UpdateRecipeLevel(int32_t index, int32_t level);

    DERIVED_RECORD(_WORKSHOP_DATA, _ARCANA_TIME,
                   FIELDS(eArcanaWorkShop, WorkShopID, Recipe, Consume, nCount, nMakingID, eMakingState),
                   FIELD_AS(date, "nComplateDate"), FIELD_AS(time, "nComplateTime"));
};

} // namespace Zelqor::Struct
