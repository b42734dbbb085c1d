#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/enums/MineEnums.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "protocol/state/arcana/WorkshopData.h"

namespace Zelqor::Packet {

struct _PACKET_REQUEST_GET_WORKSHOP_RECIPE {
    static constexpr int32_t kId = Protocol::_PACEKT_REQUEST_GET_WORKSHOP_RECIPE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GET_WORKSHOP_RECIPE_ID;
    int32_t nID = kId;
    Enum::eARCANAWORKSHOP nWorkShop{};
    Enum::eWORKSHOPRECIPE nRecipe{};
    RECORD(_PACKET_REQUEST_GET_WORKSHOP_RECIPE, FIELDS(nID, nWorkShop, nRecipe));
};

struct _PACKET_RESPONSE_GET_WORKSHOP_RECIPE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GET_WORKSHOP_RECIPE_ID;

    struct _WORKSHOP_DATA {
        Enum::eARCANAWORKSHOP eArcanaWorkShop{};
        int32_t WorkShopID = 0;
        Enum::eWORKSHOPRECIPE eRecipe{};
        int32_t nLevel = 0;
        RECORD(_WORKSHOP_DATA, FIELDS(eArcanaWorkShop, WorkShopID, eRecipe, nLevel));
    };

    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_ARCANA_MATERIAL>> Materials;
    Shared<_WORKSHOP_DATA> WorkShop;
    RECORD(_PACKET_RESPONSE_GET_WORKSHOP_RECIPE, FIELDS(nID, nReturnCode, Materials, WorkShop));
};

struct _PACKET_REQUEST_RECIPE_ACTIVE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_RECIPE_ACTIVE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_RECIPE_ACTIVE_ID;
    int32_t nID = kId;
    Enum::eARCANAWORKSHOP nWorkShop{};
    Enum::eWORKSHOPRECIPE nRecipe{};
    RECORD(_PACKET_REQUEST_RECIPE_ACTIVE, FIELDS(nID, nWorkShop, nRecipe));
};

struct _PACKET_RESPONSE_RECIPE_ACTIVE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_RECIPE_ACTIVE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_ARCANA_MATERIAL>> Materials;
    Shared<Struct::_WORKSHOP_DATA> WorkShop;
    RECORD(_PACKET_RESPONSE_RECIPE_ACTIVE, FIELDS(nID, nReturnCode, Materials, WorkShop));
};

struct _PACKET_REQUEST_RECIPE_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_RECIPE_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_RECIPE_REWARD_ID;
    int32_t nID = kId;
    Enum::eARCANAWORKSHOP nWorkShop{};
    Enum::eWORKSHOPRECIPE nRecipe{};
    RECORD(_PACKET_REQUEST_RECIPE_REWARD, FIELDS(nID, nWorkShop, nRecipe));
};

struct _PACKET_RESPONSE_RECIPE_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_RECIPE_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_WORKSHOP_DATA> WorkShop;
    RECORD(_PACKET_RESPONSE_RECIPE_REWARD, FIELDS(nID, nReturnCode, WorkShop));
};

struct _PACCKET_REQUEST_RECIPE_CANCLE {
    static constexpr int32_t kId = Protocol::_PACCKET_REQUEST_RECIPE_CANCLE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_RECIPE_CANCLE_ID;
    int32_t nID = kId;
    Enum::eARCANAWORKSHOP nWorkShop{};
    Enum::eWORKSHOPRECIPE nRecipe{};
    RECORD(_PACCKET_REQUEST_RECIPE_CANCLE, FIELDS(nID, nWorkShop, nRecipe));
};

struct _PACKET_RESPONSE_RECIPE_CANCLE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_RECIPE_CANCLE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_WORKSHOP_DATA> WorkShop;
    RECORD(_PACKET_RESPONSE_RECIPE_CANCLE, FIELDS(nID, nReturnCode, WorkShop));
};

struct _PACKET_REQUEST_SOULSTONE_COMBINE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SOULSTONE_COMBINE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SOULSTONE_COMBINE_ID;
    int32_t nID = kId;
    int32_t nCount = 0;
    RECORD(_PACKET_REQUEST_SOULSTONE_COMBINE, FIELDS(nID, nCount));
};

struct _PACKET_RESPONSE_SOULSTONE_COMBINE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SOULSTONE_COMBINE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_ARCANA_MATERIAL>> Materials;
    RECORD(_PACKET_RESPONSE_SOULSTONE_COMBINE, FIELDS(nID, nReturnCode, Materials));
};

} // namespace Zelqor::Packet
