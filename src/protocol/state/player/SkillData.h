#pragma once

#include "engine/Prelude.h"

namespace Zelqor::Struct {

struct _SKILL_DATA {
    uint32_t nSkillID = 0;
    int32_t nLevel = 0;
    int32_t nTranscend = 0;
    int32_t nAwake = 0;      ///< Non-zero once awakened.
    int32_t nLimitLevel = 0; ///< Enchant level past the limit, up to 10.
    int32_t nLimit = 0;      ///< How often the limit was exceeded.
    int32_t nState = 0;      ///< 0 until activated.

    // Keys of the skill's current rows in the enhancement tables.
    uint32_t EnchantID() const { return nSkillID * 100 + nLevel; }
    uint32_t TranscendID() const { return nSkillID * 100 + 1000 + nTranscend; }
    uint32_t ExceedID() const { return nSkillID + nLimit + 100; }
    uint32_t ExceedEnchantID() const { return ExceedID() * 100 + nLimitLevel; }

    RECORD(_SKILL_DATA, FIELDS(nSkillID, nLevel, nTranscend, nAwake, nLimitLevel, nLimit, nState));
};

/// The skill ids of one preset.
struct _SKILL_DECK {
    SharedList<uint32_t> nEquipSKill;
    RECORD(_SKILL_DECK, FIELDS(nEquipSKill));
};

} // namespace Zelqor::Struct
