/*
 * Describes two exchanges, exchanging an in-game amount for tokens and creating an NFT from a
 * slot. As in the other packet headers, kReplyId links a request to the kId of its answer, and
 * both answers begin with nID and nReturnCode.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"

namespace Zelqor::Packet {

struct _PACKET_REQUEST_BUY_TOKKEN {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_BUY_TOKKEN_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_BUY_TOKKEN_ID;
    int32_t nID = kId;
    int32_t nPoint = 0;                    ///< The in-game amount spent.
    // Text and not a number: grouped digits such as 1,234 need their separators removed before
    // parsing. The optional keeps an absent amount distinct from an empty string.
    std::optional<std::string> szNum;      ///< The token amount, with digit grouping.
    std::optional<std::string> szCurrency; ///< The token's ticker.
    RECORD(_PACKET_REQUEST_BUY_TOKKEN, FIELDS(nID, nPoint, szNum, szCurrency));
};

struct _PACKET_RESPONSE_BUY_TOKKEN {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_BUY_TOKKEN_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nWalletId = 0;
    // A list of 64-bit values, whereas the request's nPoint is one 32-bit number, so the two
    // cannot be compared directly.
    SharedList<int64_t> llPoint;
    int32_t nDailyTokenCount = 0;
    RECORD(_PACKET_RESPONSE_BUY_TOKKEN, FIELDS(nID, nReturnCode, nWalletId, llPoint, nDailyTokenCount));
};

struct _PACKET_REQUEST_CREATE_NFT {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_CREATE_NFT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_CREATE_NFT_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    int32_t nType = 0;
    // This list and the two after it have the same type, so the compiler cannot catch a mix-up
    // between them.
    SharedList<std::string> Equip;
    SharedList<std::string> DEquip;
    SharedList<std::string> Extra;
    RECORD(_PACKET_REQUEST_CREATE_NFT, FIELDS(nID, nSlotID, nType, Equip, DEquip, Extra));
};

struct _PACKET_RESPONSE_CREATE_NFT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_CREATE_NFT_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nSerial = 0;
    RECORD(_PACKET_RESPONSE_CREATE_NFT, FIELDS(nID, nReturnCode, nSerial));
};

} // namespace Zelqor::Packet
