/*
 * Keeps the player's relics, seals and converted relics as lists of small records, together with
 * the records for the crystal and its missions. Two of the records compute a table key from their
 * id and level.
 */
#pragma once

#include "engine/Prelude.h"

namespace Zelqor::Struct {

struct _RELIC_ITEM {
    int32_t nRelicGroup = 0;
    int32_t nRelicLevel = 0;

    // Group 12 at level 7 gives 12007. Keys stay distinct only while levels are within 0 to 999,
    // since 1000 would run into the next group.
    uint32_t TableID() const { return static_cast<uint32_t>(nRelicGroup) * 1000 + nRelicLevel; }

    RECORD(_RELIC_ITEM, FIELDS(nRelicGroup, nRelicLevel));
};

struct _SEAL_ITEM {
    int32_t nSealGroup = 0;
    int32_t nSealLevel = 0;
    RECORD(_SEAL_ITEM, FIELDS(nSealGroup, nSealLevel));
};

struct _RELIC_CONVERT {
    int32_t nItemID = 0;
    int32_t nLevel = 0;
    int32_t llExp = 0;

    // Same scheme as in _RELIC_ITEM, but built on the item id.
    uint32_t TableID() const { return static_cast<uint32_t>(nItemID) * 1000 + nLevel; }

    RECORD(_RELIC_CONVERT, FIELDS(nItemID, nLevel, llExp));
};

// The lists hold shared pointers, so copying an entry's pointer leaves both holders on one object.
struct _RELIC_DATA {
    SharedList<Shared<_RELIC_ITEM>> Relic;
    SharedList<Shared<_SEAL_ITEM>> Seal;
    SharedList<Shared<_RELIC_CONVERT>> RelicConverts;
    RECORD(_RELIC_DATA, FIELDS(Relic, Seal, RelicConverts));
};

struct _RELIC_MATERIAL {
    int32_t nItemID = 0;
    int32_t nCount = 0;
    RECORD(_RELIC_MATERIAL, FIELDS(nItemID, nCount));
};

/// The relic crystal.
struct _RELICS2_DATA {
    uint32_t nItemID = 0;
    int32_t nType = 0;
    int32_t nAbilityIndexID = 0;
    int32_t nLevel = 0;
    int64_t llExp = 0;
    RECORD(_RELICS2_DATA, FIELDS(nItemID, nType, nAbilityIndexID, nLevel, llExp));
};

struct _RELICS2_MISSION {
    uint32_t nMissionID = 0;
    int32_t nMissionState = 0;
    int32_t nCount = 0;
    RECORD(_RELICS2_MISSION, FIELDS(nMissionID, nMissionState, nCount));
};

} // namespace Zelqor::Struct
