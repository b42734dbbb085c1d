/*
 * Lays out the messages for equipping, improving and using skills and for registering auras. A
 * request mostly holds one skill or aura id, and its reply, found through kReplyId, returns the
 * new level or state with what else changed. Nearly all replies also carry the player's stats from
 * llAbility to nPenalty, so the receiver can refresh them without a second request; the awakening
 * reply does not. The aura broadcast brings the same data as the aura replies but answers no
 * request.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/TimedData.h"

namespace Zelqor::Packet {

struct _PACKET_REQUEST_SKILL_EQUIP {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SKILL_EQUIP_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SKILL_EQUIP_ID;
    int32_t nID = kId;
    int32_t nSkillDeck = 0;
    // The position of an id in the list is the only slot information sent, as there is no separate
    // slot field. Keep the order when building or copying it.
    SharedList<uint32_t> nSkills;
    RECORD(_PACKET_REQUEST_SKILL_EQUIP, FIELDS(nID, nSkillDeck, nSkills));
};

// Returns the skills but not the deck number, so a sender that works with more than one deck has
// to remember which one it changed.
struct _PACKET_RESPONSE_SKILL_EQUIP {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SKILL_EQUIP_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    // Placed after the stat fields, not beside nReturnCode, and listed last in FIELDS as well.
    SharedList<uint32_t> nSkills;
    RECORD(_PACKET_RESPONSE_SKILL_EQUIP,
           FIELDS(nID, nReturnCode, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty, nSkills));
};

struct _PACKET_REQUEST_SKILLPRESET_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SKILLPRESET_CHANGE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SKILLPRESET_CHANGE_ID;
    int32_t nID = kId;
    int32_t nSkillPreset = 0;
    // Sent back unchanged in name and type by the reply, where it is the last field and no longer
    // next to nSkillPreset.
    int32_t nType = 0;
    RECORD(_PACKET_REQUEST_SKILLPRESET_CHANGE, FIELDS(nID, nSkillPreset, nType));
};

// Names the preset and the type but not the skills in it, so the receiver needs to hold the
// preset's contents already.
struct _PACKET_RESPONSE_SKILLPRESET_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SKILLPRESET_CHANGE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nSkillPreset = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    int32_t nType = 0;
    RECORD(_PACKET_RESPONSE_SKILLPRESET_CHANGE,
           FIELDS(nID, nReturnCode, nSkillPreset, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty, nType));
};

struct _PACKET_REQUEST_SKILL_ENCHANT {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SKILL_ENCHANT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SKILL_ENCHANT_ID;
    int32_t nID = kId;
    // Comes before the skill id, the reverse of the item enchant request, where the id is first.
    // It is 64-bit, so passing the two in the wrong order would narrow the count to 32 bits.
    int64_t nCount = 0;
    // Signed, while the reply and the later skill requests use uint32_t. Ids from 0 to 2147483647
    // have the same value in both types; cast explicitly where the two are compared.
    int32_t nSkillID = 0;
    RECORD(_PACKET_REQUEST_SKILL_ENCHANT, FIELDS(nID, nCount, nSkillID));
};

struct _PACKET_RESPONSE_SKILL_ENCHANT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SKILL_ENCHANT_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    uint32_t nSkillID = 0;
    int32_t nLevel = 0;
    // The materials come back as a list, so the receiver can update its stock in the same step as
    // the skill's level.
    SharedList<Shared<Struct::_MATERIAL_DATA>> Materials;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_SKILL_ENCHANT, FIELDS(nID, nReturnCode, nSkillID, nLevel, Materials, llAbility, LastAbility,
                                                  fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_SKILL_ACITVE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SKILL_ACITVE_ID;
    // The reply's kId reads this same constant. The request and the reply spell the word
    // differently in their names, so a text search for one does not find the other.
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SKILL_ACTIVE_ID;
    int32_t nID = kId;
    uint32_t nSkillID = 0;
    RECORD(_PACKET_REQUEST_SKILL_ACITVE, FIELDS(nID, nSkillID));
};

struct _PACKET_RESPONSE_SKILL_ACTIVE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SKILL_ACTIVE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    uint32_t nSkillID = 0;
    // The state after the request. The request itself has no state field, so this is where the
    // sender learns whether the skill is now on or off.
    int32_t nState = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_SKILL_ACTIVE,
           FIELDS(nID, nReturnCode, nSkillID, nState, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_SKILL_APPLY {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SKILL_APPLY_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SKILL_APPLY_ID;
    int32_t nID = kId;
    uint32_t nSkillID = 0;
    RECORD(_PACKET_REQUEST_SKILL_APPLY, FIELDS(nID, nSkillID));
};

// Returns stats without a skill id, unlike the reply to activation. The receiver can refresh its
// numbers from it but cannot tell from the message which skill caused the change.
struct _PACKET_RESPONSE_SKILL_APPLY {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SKILL_APPLY_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_SKILL_APPLY,
           FIELDS(nID, nReturnCode, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_SKILL_TRANSCEND {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SKILL_TRANSCEND_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SKILL_TRANSCEND_ID;
    int32_t nID = kId;
    uint32_t nSkillID = 0;
    RECORD(_PACKET_REQUEST_SKILL_TRANSCEND, FIELDS(nID, nSkillID));
};

// Reports the new nTranscend value with full item entries, where the enchant and limit replies use
// the _MATERIAL_DATA type for what was spent.
struct _PACKET_RESPONSE_SKILL_TRANSCEND {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SKILL_TRANSCEND_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    uint32_t nSkillID = 0;
    int32_t nTranscend = 0;
    SharedList<Shared<Struct::_ITEM_DATA>> ItemData;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_SKILL_TRANSCEND, FIELDS(nID, nReturnCode, nSkillID, nTranscend, ItemData, llAbility,
                                                    LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_SKILL_AWAKENING {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SKILL_AWAKENING_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SKILL_AWAKENING_ID;
    int32_t nID = kId;
    uint32_t nSkillID = 0;
    RECORD(_PACKET_REQUEST_SKILL_AWAKENING, FIELDS(nID, nSkillID));
};

// The shortest of the skill replies: the id and the new nAwake value, with no stats and no
// materials. A handler shared with the other skill replies cannot read llAbility from it.
struct _PACKET_RESPONSE_SKILL_AWAKENING {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SKILL_AWAKENING_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    uint32_t nSkillID = 0;
    int32_t nAwake = 0;
    RECORD(_PACKET_RESPONSE_SKILL_AWAKENING, FIELDS(nID, nReturnCode, nSkillID, nAwake));
};

struct _PACKET_REQUEST_SKILL_EXCEEDLIMIT {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SKILL_EXCEEDLIMIT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SKILL_EXCEEDLIMIT_ID;
    int32_t nID = kId;
    uint32_t nSkillID = 0;
    RECORD(_PACKET_REQUEST_SKILL_EXCEEDLIMIT, FIELDS(nID, nSkillID));
};

// Gives both nLimit and nLimitLevel, so the receiver sees the raised limit and the level within it
// at the same time.
struct _PACKET_RESPONSE_SKILL_EXCEEDLIMIT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SKILL_EXCEEDLIMIT_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    uint32_t nSkillID = 0;
    int32_t nLimit = 0;
    int32_t nLimitLevel = 0;
    SharedList<Shared<Struct::_MATERIAL_DATA>> Materials;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    // nSkillID, nLimit and nLimitLevel are neighbours that convert to one another without an
    // error, so compare their order here with the declarations after any change.
    RECORD(_PACKET_RESPONSE_SKILL_EXCEEDLIMIT, FIELDS(nID, nReturnCode, nSkillID, nLimit, nLimitLevel, Materials,
                                                      llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_SKILL_EXCEEDLIMIT_ENCHANT {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SKILL_EXCEEDLIMIT_ENCHANT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SKILL_EXCEEDLIMIT_ENCHANT_ID;
    int32_t nID = kId;
    uint32_t nSkillID = 0;
    RECORD(_PACKET_REQUEST_SKILL_EXCEEDLIMIT_ENCHANT, FIELDS(nID, nSkillID));
};

// Leaves out nLimit, which the limit reply does have, and reports only the level. The receiver has
// to keep the nLimit it already knows.
struct _PACKET_RESPONSE_SKILL_EXCEEDLIMIT_ENCHANT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SKILL_EXCEEDLIMIT_ENCHANT_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    uint32_t nSkillID = 0;
    int32_t nLimitLevel = 0;
    SharedList<Shared<Struct::_MATERIAL_DATA>> Materials;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_SKILL_EXCEEDLIMIT_ENCHANT, FIELDS(nID, nReturnCode, nSkillID, nLimitLevel, Materials,
                                                              llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_REGIST_AURA {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_REGIST_AURA_ID;
    // The constant is the one that _PACKET_RESPONSE_REGIST_AURA uses for its kId, so request and
    // reply agree whatever number it holds.
    static constexpr int32_t kReplyId = Protocol::_PCKET_RESPONSE_REGIST_AURA_ID;
    int32_t nID = kId;
    uint32_t nAuraID = 0;
    RECORD(_PACKET_REQUEST_REGIST_AURA, FIELDS(nID, nAuraID));
};

struct _PACKET_RESPONSE_REGIST_AURA {
    static constexpr int32_t kId = Protocol::_PCKET_RESPONSE_REGIST_AURA_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // A list of buffs, although the request names one aura. The aura id is not repeated, so
    // changes are to be read from the list.
    SharedList<Shared<Struct::_BUFF_DATA>> BuffData;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_REGIST_AURA,
           FIELDS(nID, nReturnCode, BuffData, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUSET_UNREGIST_AURA {
    static constexpr int32_t kId = Protocol::_PACKET_REQUSET_UNREGIST_AURA_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_UNREGIST_AURA_ID;
    int32_t nID = kId;
    // One aura for each request, so removing two auras takes two messages and brings two replies.
    uint32_t nAuraID = 0;
    RECORD(_PACKET_REQUSET_UNREGIST_AURA, FIELDS(nID, nAuraID));
};

struct _PACKET_RESPONSE_UNREGIST_AURA {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_UNREGIST_AURA_ID;
    int32_t nID = kId;
    // Spelled with a small c here, while the other replies write nReturnCode. Generic code that
    // reads the result by member name has to allow for this spelling.
    int32_t nReturncode = 0;
    SharedList<Shared<Struct::_BUFF_DATA>> BuffData;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_UNREGIST_AURA,
           FIELDS(nID, nReturncode, BuffData, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

// Holds the same buffs and stats as the two aura replies, without a return code. It can arrive
// without a request, so a handler must not wait for it as an answer or match it to one.
struct _PACKET_BROADCAST_AURA_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_BROADCAST_AURA_INFO_ID;
    int32_t nID = kId;
    SharedList<Shared<Struct::_BUFF_DATA>> BuffData;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_BROADCAST_AURA_INFO, FIELDS(nID, BuffData, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

} // namespace Zelqor::Packet
