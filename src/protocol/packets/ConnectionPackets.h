/*
 * Describes the messages that open, check and end the game connection, along with developer
 * commands and server notices. Each struct has its packet id twice: kId belongs to the type, and
 * nID starts out equal to it and travels as a field. A request also names the id of its answer in
 * kReplyId, while replies and broadcasts have none. A new member has to be added to the FIELDS
 * list as well to become part of the record.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/state/DateTimePair.h"
#include "protocol/state/player/UserData.h"

namespace Zelqor::Packet {

/// A server command typed in the developer tools.
struct _PACKET_REQUEST_COMMAND {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_COMMAND_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_COMMAND_ID;
    int32_t nID = kId;
    std::optional<std::string> szCommand;
    RECORD(_PACKET_REQUEST_COMMAND, FIELDS(nID, szCommand));
};

/// The player record as the command left it.
struct _PACKET_RESPONSE_COMMAND : Struct::_USER_DATA {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_COMMAND_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // The player's fields lie in the message itself, next to nID and nReturnCode. The log-in reply
    // holds the same record in a member of its own instead.
    DERIVED_RECORD(_PACKET_RESPONSE_COMMAND, Struct::_USER_DATA, FIELDS(nID, nReturnCode));
};

/// The client sends none.
struct _PACKET_REQUEST_HEARTBEAT {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_HEARTBEAT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_HEARTBEAT_ID;
    int32_t nID = kId;
    std::optional<std::string> szMessage;
    RECORD(_PACKET_REQUEST_HEARTBEAT, FIELDS(nID, szMessage));
};

struct _PACKET_RESPONSE_HEARTBEAT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_HEARTBEAT_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_HEARTBEAT, FIELDS(nID, nReturnCode));
};

struct _PACKET_REQUEST_LOGIN {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_LOGIN_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_LOGIN_ID;
    int32_t nID = kId;
    int32_t dwPlayerID = 0;
    std::optional<std::string> szDevice; ///< The device's unique id.
    int32_t nGameState = 0;              ///< 0 for the first log-in of the run, 1 after a reconnection.
    std::optional<std::string> szOTP;    ///< From the control server's log-in.
    std::optional<std::string> szVersion;
    int32_t nLanguage = 0; ///< An `eLANGUAGE`.
    int32_t nAuthType = 0; ///< An `eAUTHTYPE`.
    RECORD(_PACKET_REQUEST_LOGIN,
           FIELDS(nID, dwPlayerID, szDevice, nGameState, szOTP, szVersion, nLanguage, nAuthType));
};

// Besides the return code it brings what the request has no counterpart for: a sequence id, the
// player record and the server's time.
struct _PACKET_RESPONSE_LOGIN {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_LOGIN_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nSequenceID = 0;
    Shared<Struct::_USER_DATA> UserData;
    Shared<Struct::_DATETIME> ServerTime;
    RECORD(_PACKET_RESPONSE_LOGIN, FIELDS(nID, nReturnCode, nSequenceID, UserData, ServerTime));
};

struct _PACKET_REQUEST_LOGOUT {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_LOGOUT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_LOGOUT_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_LOGOUT, FIELDS(nID));
};

// Has no return code, unlike the other replies here, so it can't report a refusal.
struct _PACKET_RESPONSE_LOGOUT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_LOGOUT_ID;
    int32_t nID = kId;
    RECORD(_PACKET_RESPONSE_LOGOUT, FIELDS(nID));
};

// No request here names this id as its reply, so it can come without being asked for.
struct _PACKET_BROADCAST_CLOSE {
    static constexpr int32_t kId = Protocol::_PACKET_BROADCAST_CLOSE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0; ///< Why the server closes the connection.
    RECORD(_PACKET_BROADCAST_CLOSE, FIELDS(nID, nReturnCode));
};

struct _PACKET_BROADCAST_NOTICE {
    static constexpr int32_t kId = Protocol::_PACKET_BROADCAST_NOTICE_ID;
    int32_t nID = kId;
    int32_t nType = 0;
    // A plain string, so it can be empty but not absent, unlike the optional texts of the
    // requests.
    std::string szMessage;
    RECORD(_PACKET_BROADCAST_NOTICE, FIELDS(nID, nType, szMessage));
};

} // namespace Zelqor::Packet
