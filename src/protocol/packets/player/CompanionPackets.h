#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/state/player/CompanionData.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"

namespace Zelqor::Packet {

struct _PACKET_REQUEST_EQUIP_PET {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_EQUIP_PET_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_EQUIP_PET_ID;
    int32_t nID = kId;
    int32_t PetDeck = 0; ///< The deck's index.
    SharedList<int32_t> nEquipPet;
    RECORD(_PACKET_REQUEST_EQUIP_PET, FIELDS(nID, PetDeck, nEquipPet));
};

struct _PACKET_RESPONSE_EQUIP_PET {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_EQUIP_PET_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_PET_DECK>> PetDeck;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_EQUIP_PET,
           FIELDS(nID, nReturnCode, PetDeck, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_PETPRESET_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_PETPRESET_CHANGE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_PETPRESET_CHANGE_ID;
    int32_t nID = kId;
    int32_t nPetPreset = 0;
    RECORD(_PACKET_REQUEST_PETPRESET_CHANGE, FIELDS(nID, nPetPreset));
};

struct _PACKET_RESPONSE_PETPRESET_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_PETPRESET_CHANGE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    int32_t nPetPreset = 0;
    RECORD(_PACKET_RESPONSE_PETPRESET_CHANGE,
           FIELDS(nID, nReturnCode, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty, nPetPreset));
};

struct _PACKET_REQUEST_EQUIP_MERCENARY {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_EQUIP_MERCENARY_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_EQUIP_MERCENARY_ID;
    int32_t nID = kId;
    int32_t nItemID = 0;
    int32_t nSlot = 0;
    RECORD(_PACKET_REQUEST_EQUIP_MERCENARY, FIELDS(nID, nItemID, nSlot));
};

struct _PACKET_RESPONSE_EQUIP_MERCENARY {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_EQUIP_MERCENARY_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    SharedList<Shared<Struct::_MERCENARY_DATA>> EquipMercenary;
    RECORD(_PACKET_RESPONSE_EQUIP_MERCENARY,
           FIELDS(nID, nReturnCode, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty, EquipMercenary));
};

struct _PACKET_REQUEST_ENCHANT_MERCENARY {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_ENCHANT_MERCENARY_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_ENCHANT_MERCENARY_ID;
    int32_t nID = kId;
    uint32_t nItemID = 0;
    SharedList<Shared<Struct::_MATERIAL_DATA>> Materials;
    RECORD(_PACKET_REQUEST_ENCHANT_MERCENARY, FIELDS(nID, nItemID, Materials));
};

struct _PACKET_RESPONSE_ENCHANT_MERCENARY : Struct::_ENCHANT_BASE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_ENCHANT_MERCENARY_ID;

    struct _MERCENARY_DATA {
        int32_t nItemID = 0;
        int32_t nExpansionLevel = 0;
        RECORD(_MERCENARY_DATA, FIELDS(nItemID, nExpansionLevel));
    };

    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_MAIN_ITEM> MainItem;
    Shared<_MERCENARY_DATA> Mercenary;
    DERIVED_RECORD(_PACKET_RESPONSE_ENCHANT_MERCENARY, Struct::_ENCHANT_BASE,
                   FIELDS(nID, nReturnCode, MainItem, Mercenary));
};

struct _PACKET_REQUEST_BATTLE_CONJURANT_EQUIP {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_BATTLE_CONJURANT_EQUIP_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_BATTLE_CONJURANT_EQUIP_ID;
    int32_t nID = kId;
    int32_t nItemID = 0;
    RECORD(_PACKET_REQUEST_BATTLE_CONJURANT_EQUIP, FIELDS(nID, nItemID));
};

struct _PACKET_RESPONSE_BATTLE_CONJURANT_EQUIP {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_BATTLE_CONJURANT_EQUIP_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t BattleConjurantEquip = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_BATTLE_CONJURANT_EQUIP,
           FIELDS(nID, nReturnCode, BattleConjurantEquip, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_BATTLE_CONJURANT_ENCHANT {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_BATTLE_CONJURANT_ENCHANT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_BATTLE_CONJURANT_ENCHANT_ID;
    int32_t nID = kId;
    uint32_t nItemID = 0;
    SharedList<Shared<Struct::_MATERIAL_DATA>> Materials;
    RECORD(_PACKET_REQUEST_BATTLE_CONJURANT_ENCHANT, FIELDS(nID, nItemID, Materials));
};

struct _PACKET_RESPONSE_BATTLE_CONJURANT_ENCHANT : Struct::_ENCHANT_BASE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_BATTLE_CONJURANT_ENCHANT_ID;

    struct _CONJURANT_EXPANSION {
        int32_t nExpansionLevel = 0;
        RECORD(_CONJURANT_EXPANSION, FIELDS(nExpansionLevel));
    };

    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_MAIN_ITEM> MainItem;
    Shared<_CONJURANT_EXPANSION> BattleConjurant;
    DERIVED_RECORD(_PACKET_RESPONSE_BATTLE_CONJURANT_ENCHANT, Struct::_ENCHANT_BASE,
                   FIELDS(nID, nReturnCode, MainItem, BattleConjurant));
};

struct _PACKET_REQUEST_BATTLE_CONJURANT_OPTION_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_BATTLE_CONJURANT_OPTION_CHANGE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_CHANGE_ID;
    int32_t nID = kId;
    int32_t nType = 0;
    int32_t nAuto = 0;
    int32_t nGrade = 0;
    SharedList<int32_t> nSelect;
    RECORD(_PACKET_REQUEST_BATTLE_CONJURANT_OPTION_CHANGE, FIELDS(nID, nType, nAuto, nGrade, nSelect));
};

struct _PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_CHANGE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_CONJURANT_DATA> BattleConjurantData;
    int64_t option_smithing_stone = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_CHANGE,
           FIELDS(nID, nReturnCode, BattleConjurantData, option_smithing_stone, llAbility, LastAbility, fPenetRate,
                  fHitRate, nPenalty));
};

struct _PACKET_REQUEST_BATTLE_CONJURANT_OPTION_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_BATTLE_CONJURANT_OPTION_BUY_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_BUY_ID;
    int32_t nID = kId;
    int32_t nType = 0;
    SharedList<int32_t> nSlots;
    int32_t nGroup = 0;
    int32_t nGrade = 0;
    RECORD(_PACKET_REQUEST_BATTLE_CONJURANT_OPTION_BUY, FIELDS(nID, nType, nSlots, nGroup, nGrade));
};

struct _PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_BUY_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> BattleConjurantData;
    SharedList<int64_t> llPoint;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_BUY,
           FIELDS(nID, nReturnCode, BattleConjurantData, llPoint, llAbility, LastAbility, fPenetRate, fHitRate,
                  nPenalty));
};

struct _PACKET_REQUEST_BATTLE_CONJURANT_OPTION_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_BATTLE_CONJURANT_OPTION_LOCK_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_LOCK_ID;
    int32_t nID = kId;
    int32_t nType = 0;
    SharedList<int32_t> nSlots;
    RECORD(_PACKET_REQUEST_BATTLE_CONJURANT_OPTION_LOCK, FIELDS(nID, nType, nSlots));
};

struct _PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_LOCK_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_CONJURANT_DATA> BattleConjurantData;
    RECORD(_PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_LOCK, FIELDS(nID, nReturnCode, BattleConjurantData));
};

} // namespace Zelqor::Packet
