#pragma once

#include "engine/Prelude.h"
#include "protocol/enums/MineEnums.h"
#include "protocol/state/arcana/ArcanaTime.h"
#include "protocol/state/arcana/BarrackData.h"
#include "protocol/state/arcana/WorkshopData.h"

namespace Zelqor::Struct {

struct _MINE_DATA : _ARCANA_TIME {
    Enum::eARCANAMINE eArcanamine{};
    int32_t nIndex = 0;
    int32_t nGrade = 0;
    int32_t nLevel = 0;
    int32_t nSave = 0;  ///< Stored output of the first kind.
    int32_t nSave2 = 0; ///< Stored output of the second kind.

    int32_t GetTableID() const;

    DERIVED_RECORD(_MINE_DATA, _ARCANA_TIME, FIELDS(eArcanamine, nIndex, nGrade, nLevel, nSave, nSave2),
                   FIELD_AS(date, "nRewardDate"), FIELD_AS(time, "nRewardTime"));
};

struct _SANCTUM_DATA {
    int32_t nID = 0;
    RECORD(_SANCTUM_DATA, FIELDS(nID));
};

struct _ARCANA_MATERIAL {
    int32_t nMaterialID = 0; ///< An item, which may stand for a point.
    int64_t nCount = 0;      ///< The new total.
    RECORD(_ARCANA_MATERIAL, FIELDS(nMaterialID, nCount));
};

/// What the player record says of the base.
struct _ARCANA_DATA {
    int32_t nState = 0; ///< 1 once it is open.
    SharedList<Shared<_WORKSHOP_DATA>> WorkShop;
    Shared<_BARRACK_DATA> Barrack;
    RECORD(_ARCANA_DATA, FIELDS(nState, WorkShop, Barrack));
};

/// The whole base, loaded by a request of its own.
struct _ARCANAMINE_DATA {
    SharedList<Shared<_MINE_DATA>> Mine;
    SharedList<Shared<_WORKSHOP_DATA>> WorkShop;
    Shared<_SANCTUM_DATA> Sanctum;
    Shared<_BARRACK_DATA> Barrack;

    /// Null when there is none.
    Shared<_MINE_DATA> GetMine(Enum::eARCANAMINE type) const;
    Shared<_WORKSHOP_DATA> GetWorkShop(Enum::eARCANAWORKSHOP type) const;
    /// Also reschedules the base's reload and queues the recruit red dot.
    void UpdateBarrack(const Shared<_BARRACK_DATA>& barrack);
    /// Stores the new totals in the player record, and refreshes the HUD once if a point changed.
    void UpdateMaterial(const SharedList<Shared<_ARCANA_MATERIAL>>& materials);

    RECORD(_ARCANAMINE_DATA, FIELDS(Mine, WorkShop, Sanctum, Barrack));
};

/// Another player's base, offered as a target.
struct _MINE_LOOTING_DATA {
    struct _SOLDIER_DATA : Struct::_SOLDIER_DATA {
        DERIVED_RECORD(_SOLDIER_DATA, Struct::_SOLDIER_DATA, FIELD_AS(SpeAbility, "SpecailAbility"));
    };

    uint32_t PlayerID = 0;
    uint32_t ProfileID = 0;
    std::string szNickName;
    int32_t BarrackLevel = 0;
    int32_t Level = 0;
    int32_t Level2 = 0;
    int32_t SoldierGague = 0;
    SharedList<Shared<_MINE_DATA>> Mine;
    SharedList<uint32_t> DefenceEquip; ///< Serials by position; 0 is empty.
    SharedList<Shared<_SOLDIER_DATA>> SoldierData;

    /// 0 to 2: the first output of each mine; 3 to 5: the second. Otherwise 0.
    int32_t GetItemCount(int32_t index) const;
    /// The defender at that position, or null.
    Shared<Struct::_SOLDIER_DATA> GetSoldier(int32_t index) const;

    RECORD(_MINE_LOOTING_DATA, FIELDS(PlayerID, ProfileID, szNickName, BarrackLevel, Level, Level2, SoldierGague, Mine,
                                      DefenceEquip, SoldierData));
};

} // namespace Zelqor::Struct
