/*
 * Declares the messages for chat lines, chat history, block lists, chat reports and the chat
 * language, as plain data described to the RECORD macro. Each request names its answer through
 * kReplyId, which equals the kId of the matching response, while broadcasts and sends have no
 * kReplyId. A new object starts with nID already set to its own kId, so a sender fills in only the
 * payload. The history messages reuse the single chat line message as their list element.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/enums/AccountEnums.h"
#include "protocol/state/player/UserData.h"

namespace Zelqor::Packet {

struct _PACKET_REQUEST_CHAT {
    // kId belongs to the type and can be read without an object, while nID below is the copy
    // stored in each object. RECORD is given nID but neither constant.
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_CHAT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_CHAT_ID;
    // Stands first among the members, so while the struct is an aggregate the first positional
    // initializer lands here and replaces the id. Set the payload members by name instead.
    int32_t nID = kId;
    int32_t nChatType = 0;
    // An optional keeps "no text" apart from an empty text. It starts without a value, so test it
    // before reading.
    std::optional<std::string> strChatContents;
    // A macro can't discover members by itself, so a new member has to be added both above and in
    // this FIELDS list.
    RECORD(_PACKET_REQUEST_CHAT, FIELDS(nID, nChatType, strChatContents));
};

struct _PACKET_RESPONSE_CHAT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_CHAT_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_CHAT, FIELDS(nID, nReturnCode));
};

/// One chat line; the history packets carry arrays of them.
struct _PACKET_BROADCAST_CHAT {
    static constexpr int32_t kId = Protocol::_PACKET_BROADCAST_CHAT_ID;
    // Because this whole message is reused as a list element, each line inside a history list has
    // its own nID and nReturnCode besides those of the outer message.
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t playerid = 0;
    std::string nickname;
    int32_t nServerID = 0;
    int32_t chattype = 0;
    int32_t language = 0;
    std::string contents;
    int32_t date = 0;
    int32_t time = 0;
    int32_t profile = 0;
    int32_t GuildID = 0;
    int32_t guildFlag = 0;
    int32_t guildEmblem = 0;
    std::string guildname;
    int32_t rank = 0;
    int32_t title_1 = 0;
    int32_t title_2 = 0;
    // The list follows the order of declaration, as it does throughout this header. Keep both in
    // step when adding a member.
    RECORD(_PACKET_BROADCAST_CHAT,
           FIELDS(nID, nReturnCode, playerid, nickname, nServerID, chattype, language, contents, date, time, profile,
                  GuildID, guildFlag, guildEmblem, guildname, rank, title_1, title_2));
};

struct _PACKET_REQUEST_REGIST_BLOCKCHAT {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_REGIST_BLOCKCHAT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_REGIST_BLOCKCHAT_ID;
    int32_t nID = kId;
    // The id and the name travel side by side and nothing here ties them together. The id is 0
    // when unset, whereas a missing name is an optional without a value.
    int32_t nBlockID = 0;
    std::optional<std::string> nickname;
    RECORD(_PACKET_REQUEST_REGIST_BLOCKCHAT, FIELDS(nID, nBlockID, nickname));
};

struct _PACKET_RESPONSE_REGIST_BLOCKCHAT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_REGIST_BLOCKCHAT_ID;
    int32_t nID = kId;
    // Named ReturnCode here but nReturnCode in the chat reply, so a template that reads one
    // spelling won't compile against the other.
    int32_t ReturnCode = 0;
    int32_t blockid = 0;
    std::string nickname;
    RECORD(_PACKET_RESPONSE_REGIST_BLOCKCHAT, FIELDS(nID, ReturnCode, blockid, nickname));
};

// Undoing a block takes only the id, while registering one can also send the nickname.
struct _PACKET_REQUEST_UNREGIST_BLOCKCHAT {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_UNREGIST_BLOCKCHAT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_UNREGIST_BLOCKCHAT_ID;
    int32_t nID = kId;
    int32_t nBlockID = 0;
    RECORD(_PACKET_REQUEST_UNREGIST_BLOCKCHAT, FIELDS(nID, nBlockID));
};

struct _PACKET_RESPONSE_UNREGIST_BLOCKCHAT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_UNREGIST_BLOCKCHAT_ID;
    int32_t nID = kId;
    int32_t ReturnCode = 0;
    int32_t blockid = 0;
    RECORD(_PACKET_RESPONSE_UNREGIST_BLOCKCHAT, FIELDS(nID, ReturnCode, blockid));
};

struct _PACKET_REQUEST_REPORT_CHAT {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_REPORT_CHAT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_REPORT_CHAT_ID;
    int32_t nID = kId;
    int32_t dwBlockID = 0;
    RECORD(_PACKET_REQUEST_REPORT_CHAT, FIELDS(nID, dwBlockID));
};

struct _PACKET_RESPONSE_REPORT_CHAT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_REPORT_CHAT_ID;
    int32_t nID = kId;
    int32_t ReturnCode = 0;
    RECORD(_PACKET_RESPONSE_REPORT_CHAT, FIELDS(nID, ReturnCode));
};

struct _PACKET_REQUEST_CHATBLOCKID_LIST {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_CHATBLOCKID_LIST_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_CHATBLOCKID_LIST_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_CHATBLOCKID_LIST, FIELDS(nID));
};

struct _PACKET_RESPONSE_CHATBLOCKID_LIST {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_CHATBLOCKID_LIST_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // The full list of block entries, in contrast to the register and unregister replies, which
    // describe a single entry.
    SharedList<Shared<Struct::BlockData>> blocklist;
    RECORD(_PACKET_RESPONSE_CHATBLOCKID_LIST, FIELDS(nID, nReturnCode, blocklist));
};

// Has the same members as _PACKET_RESPONSE_PREVIOUS_CHAT but its own id and no request that names
// it as a reply. Code that handles both must tell them apart by id, not by shape.
struct _PACKET_BROADCAST_PREVIOUS_CHAT {
    static constexpr int32_t kId = Protocol::_PACKET_BROADCAST_PREVIOUS_CHAT_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<_PACKET_BROADCAST_CHAT>> chat;
    RECORD(_PACKET_BROADCAST_PREVIOUS_CHAT, FIELDS(nID, nReturnCode, chat));
};

struct _PACKET_REQUEST_CHANGE_CHAT_LANGUAGE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_CHANGE_CHAT_LANGUAGE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_CHANGE_CHAT_LANGUAGE_ID;
    int32_t nID = kId;
    int32_t eLanguage = 0; ///< An `eLANGUAGE`.
    RECORD(_PACKET_REQUEST_CHANGE_CHAT_LANGUAGE, FIELDS(nID, eLanguage));
};

struct _PACKET_RESPONSE_CHANGE_CHAT_LANGUAGE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_CHANGE_CHAT_LANGUAGE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // A language change is answered with chat lines as well as a return code, so one reply
    // delivers the result and a list to show.
    SharedList<Shared<_PACKET_BROADCAST_CHAT>> chat;
    RECORD(_PACKET_RESPONSE_CHANGE_CHAT_LANGUAGE, FIELDS(nID, nReturnCode, chat));
};

struct _PACKET_REQUEST_PREVIOUS_CHAT {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_PREVIOUS_CHAT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_PREVIOUS_CHAT_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_PREVIOUS_CHAT, FIELDS(nID));
};

struct _PACKET_RESPONSE_PREVIOUS_CHAT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_PREVIOUS_CHAT_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<_PACKET_BROADCAST_CHAT>> chat;
    RECORD(_PACKET_RESPONSE_PREVIOUS_CHAT, FIELDS(nID, nReturnCode, chat));
};

struct _PACKET_SEND_CHATBLOCK_PERMISSION {
    static constexpr int32_t kId = Protocol::_PACKET_SEND_CHATBLOCK_PERMISSION_ID;
    int32_t nID = kId;
    // The empty braces set the enum to its zero value, even if no enumerator is defined as zero.
    Enum::ePERMISSION ePermission{};
    RECORD(_PACKET_SEND_CHATBLOCK_PERMISSION, FIELDS(nID, ePermission));
};

} // namespace Zelqor::Packet

namespace Zelqor::Protocol {

/// A relay between servers, which the client neither sends nor receives.
struct _PACKET_CHAT_TO_TELEGRAM {
    // The id needs no Protocol:: prefix because this struct sits in that namespace itself, unlike
    // those in Zelqor::Packet.
    static constexpr int32_t kId = _PACKET_CHAT_TO_TELEGRAM_ID;
    int32_t nID = kId;
    std::optional<std::string> szData;
    // szData is described by FIXED_FIELD with a size of 500 and so stays out of FIELDS. The size
    // counts bytes, not characters: in UTF-8 a three-byte character leaves room for at most 166 of
    // them.
    RECORD(_PACKET_CHAT_TO_TELEGRAM, FIELDS(nID), FIXED_FIELD(szData, .stringBytes = 500));
};

} // namespace Zelqor::Protocol
