#pragma once

#include "engine/Prelude.h"

/// An ability and how much of it is granted.
struct AbilityInfo {
    int32_t dwID = 0; ///< Ability id; 0 for none.
    int32_t dwValue = 0;
    RECORD(AbilityInfo, FIELDS(dwID, dwValue));
};

/// One item that a step consumes.
struct _MATERIAL_DATA {
    int32_t dwItemID = 0; ///< 0 marks an unused entry.
    int32_t dwCount = 0;
    RECORD(_MATERIAL_DATA, FIELDS(dwItemID, dwCount));
};

struct _REWARD_DATA {
    int32_t dwItemID = 0;
    int32_t dwCount = 0;
    RECORD(_REWARD_DATA, FIELDS(dwItemID, dwCount));
};

/// An ability granted by merely owning something.
struct _OWNED_EFFECT {
    int32_t dwAbilityID = 0;
    int32_t dwAbilityNum = 0;
    RECORD(_OWNED_EFFECT, FIELDS(dwAbilityID, dwAbilityNum));
};

struct ITEM_COUNT {
    int32_t Index = 0; ///< Item id.
    int32_t count = 0;
    RECORD(ITEM_COUNT, FIELDS(Index, count));
};
