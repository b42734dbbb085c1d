#pragma once

#include "engine/Prelude.h"
#include "protocol/enums/MineEnums.h"
#include "protocol/state/arcana/ArcanaTime.h"

namespace Zelqor::Struct {

struct _SOLDIER_DATA {
    struct _SOLDIER_ABILITY {
        int32_t nID = 0;
        int64_t nCount = 0;
        int32_t nType = 0;
        int32_t nGrade = 0;
        RECORD(_SOLDIER_ABILITY, FIELDS(nID, nCount, nType, nGrade));
    };

    uint32_t nSerial = 0; ///< Unique within its barracks; never 0.
    uint32_t nID = 0;     ///< Soldier table id.
    int32_t nEnchant = 0;
    int32_t nLock = 0;
    SharedList<Shared<_SOLDIER_ABILITY>> SpeAbility;

    int32_t Grade() const { return static_cast<int32_t>(nID / 10 % 100 + 1); }
    uint32_t AbilityID() const { return nID + nEnchant; }
    /// The look follows the type of the first special ability.
    uint32_t AppearanceID() const;
    /// Whether it stands in either line-up of the player's barracks.
    bool IsEquiped() const;

    RECORD(_SOLDIER_DATA, FIELDS(nSerial, nID, nEnchant, nLock, SpeAbility));
};

/// Null for serial 0 or an unknown one.
template <std::derived_from<_SOLDIER_DATA> Soldier>
Shared<_SOLDIER_DATA> FindBySerial(const SharedList<Shared<Soldier>>& soldiers, uint32_t serial) {
    return soldiers.Find([&](const auto& soldier) { return serial != 0 && soldier && soldier->nSerial == serial; });
}

struct _BARRACK_DATA {
    struct _RECRUIT_SLOT : _ARCANA_TIME {
        uint32_t nRecruitID = 0;
        Enum::eRECRUITTYPE nRecruitType{};
        Enum::eSOLDIERRECRUITSTATE eRecruitState{};
        DERIVED_RECORD(_RECRUIT_SLOT, _ARCANA_TIME, FIELDS(nRecruitID, nRecruitType, eRecruitState),
                       FIELD_AS(date, "nCompleteDate"), FIELD_AS(time, "nCompleteTime"));
    };

    uint32_t nID = 0;
    uint32_t nLevel = 0;
    int32_t nSoldierGage = 0;
    int32_t GageTimeDate = 0;
    int32_t GageTimeTime = 0;
    SharedList<Shared<_RECRUIT_SLOT>> SoldierRecruit;
    uint32_t nSoldierSerial = 0;       ///< What the next recruit will get.
    SharedList<uint32_t> AttackEquip;  ///< Serials by position; 0 is empty.
    SharedList<uint32_t> DefenceEquip; ///< Likewise.
    SharedList<Shared<_SOLDIER_DATA>> SoldierData;

    uint32_t GetTableID() const { return nID + nLevel * 10000; }
    /// Null for serial 0 or an unknown one.
    Shared<_SOLDIER_DATA> FindSoldier(uint32_t serial) const;
    /// The latest recruit.
    Shared<_SOLDIER_DATA> GetLastSoldier() const;
    /// The factor that the gauge puts on the soldiers' abilities in a raid.
    float GetGageAbilityRate() const;

    RECORD(_BARRACK_DATA, FIELDS(nID, nLevel, nSoldierGage, GageTimeDate, GageTimeTime, SoldierRecruit, nSoldierSerial,
                                 AttackEquip, DefenceEquip, SoldierData));
};

} // namespace Zelqor::Struct
