#pragma once

#include "engine/Prelude.h"
#include "protocol/state/player/ItemData.h"

namespace Zelqor::Struct {

/// The option lines of a group of battle conjurants.
struct _CONJURANT_DATA {
    int32_t nType = 0;           ///< The group's `eEQUIPSLOT`.
    int32_t nExpansionLevel = 0; ///< How many lines are open.
    SharedList<Shared<_RANDOM_ABILITY>> RandomAbility;
    RECORD(_CONJURANT_DATA, FIELDS(nType, nExpansionLevel, RandomAbility));
};

struct _CONJURANT_INFO {
    int32_t nItemID = 0;
    int32_t nAbilityIndex = 0;
    int64_t llExp = 0;
    RECORD(_CONJURANT_INFO, FIELDS(nItemID, nAbilityIndex, llExp));
};

/// A group with its conjurants.
struct _BATTLE_CONJURANT_DATA : _CONJURANT_DATA {
    SharedList<Shared<_CONJURANT_INFO>> BattleConjurant;
    DERIVED_RECORD(_BATTLE_CONJURANT_DATA, _CONJURANT_DATA, FIELDS(BattleConjurant));
};

/// What the mercenary and conjurant enchant replies have in common.
struct _ENCHANT_BASE {
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    SharedList<Shared<_MATERIAL_DATA>> MaterialItems;
    RECORD(_ENCHANT_BASE, FIELDS(llAbility, LastAbility, fPenetRate, fHitRate, nPenalty, MaterialItems));
};

} // namespace Zelqor::Struct
