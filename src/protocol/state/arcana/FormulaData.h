#pragma once

#include "engine/Prelude.h"
#include "protocol/enums/MineEnums.h"

namespace Zelqor::Struct {

/// The client's catalogue of what each workshop can make.
struct _FORMULA_DATA {
    /// A recipe, whatever its level.
    struct _INFO {
        uint32_t type = 0; ///< (workshop + 1) * 100 + (recipe + 1).

        std::pair<Enum::eARCANAWORKSHOP, Enum::eWORKSHOPRECIPE> GetFormulaInfo() const;
        /// Its craft-recipe row. A recipe not yet learnt shows level 1.
        uint32_t GetFormulaID(int32_t level) const { return type * 100 + std::max(level, 1); }
    };

    /// From the craft-recipe table.
    _FORMULA_DATA();
    explicit _FORMULA_DATA(std::span<const uint32_t> recipeIDs);

    /// Empty for an unknown workshop.
    std::span<const _INFO> GetFormulas(Enum::eARCANAWORKSHOP workshop) const;
    int32_t GetFormulaCount(Enum::eARCANAWORKSHOP workshop) const;

private:
    std::array<std::vector<_INFO>, Enum::TOTAL_ARCANAWORKSHOP> formulas;
};

} // namespace Zelqor::Struct
