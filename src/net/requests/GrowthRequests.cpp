/*
 * Builds the skill, aura, player level-up, growth, emblem, bless and pattern requests and hands
 * them to the sending layer of PacketManager. Except for the player level-up, a method fills one
 * request struct from its arguments and passes it with the caller's listener to SendRequest. The
 * listener's template argument names the reply type, so the signature fixes which reply belongs to
 * which request. The player level-up picks between two request types at run time and therefore
 * goes through SendAwaiting itself. The bodies keep no state between calls, and results reach the
 * caller through the listener only, since the methods return void.
 */
#include "net/PacketManager.h"
#include "protocol/packets/player/GrowthPackets.h"
#include "protocol/packets/player/SkillPackets.h"

using namespace Zelqor::Packet;

namespace Network {

// The skill list goes into the request as one list beside the deck number. Its length and entries
// are not examined here, so an empty list still produces a request.
void PacketManager::Send_SkillEquip(const ReplyListener<_PACKET_RESPONSE_SKILL_EQUIP>& action, int32_t deck,
                                    const SharedList<uint32_t>& skills) {
    SendRequest(action, _PACKET_REQUEST_SKILL_EQUIP{.nSkillDeck = deck, .nSkills = skills});
}

void PacketManager::Send_SkillPresetChange(const ReplyListener<_PACKET_RESPONSE_SKILLPRESET_CHANGE>& action,
                                           int32_t preset, int32_t type) {
    SendRequest(action, _PACKET_REQUEST_SKILLPRESET_CHANGE{.nSkillPreset = preset, .nType = type});
}

void PacketManager::Send_SkillEnchant(const ReplyListener<_PACKET_RESPONSE_SKILL_ENCHANT>& action, uint32_t skillID,
                                      int32_t count) {
    // Designators must follow the order in which the struct declares its fields, which is why
    // nCount comes before nSkillID although the parameters run the other way. The cast is explicit
    // because brace initialization rejects an implicit uint32_t to int32_t narrowing. IDs up to
    // 2147483647 keep their value; 3000000000 would become -1294967296.
    SendRequest(action, _PACKET_REQUEST_SKILL_ENCHANT{.nCount = count, .nSkillID = static_cast<int32_t>(skillID)});
}

void PacketManager::Send_SkillActive(const ReplyListener<_PACKET_RESPONSE_SKILL_ACTIVE>& action, uint32_t skillID) {
    SendRequest(action, _PACKET_REQUEST_SKILL_ACITVE{.nSkillID = skillID});
}

void PacketManager::Send_SkillApply(const ReplyListener<_PACKET_RESPONSE_SKILL_APPLY>& action, uint32_t skillID) {
    SendRequest(action, _PACKET_REQUEST_SKILL_APPLY{.nSkillID = skillID});
}

void PacketManager::Send_SkillTranscend(const ReplyListener<_PACKET_RESPONSE_SKILL_TRANSCEND>& action,
                                        uint32_t skillID) {
    SendRequest(action, _PACKET_REQUEST_SKILL_TRANSCEND{.nSkillID = skillID});
}

void PacketManager::Send_SkillAwakening(const ReplyListener<_PACKET_RESPONSE_SKILL_AWAKENING>& action,
                                        uint32_t skillID) {
    SendRequest(action, _PACKET_REQUEST_SKILL_AWAKENING{.nSkillID = skillID});
}

void PacketManager::Send_SkillExceedLimit(const ReplyListener<_PACKET_RESPONSE_SKILL_EXCEEDLIMIT>& action,
                                          uint32_t skillID) {
    SendRequest(action, _PACKET_REQUEST_SKILL_EXCEEDLIMIT{.nSkillID = skillID});
}

// Takes no count, unlike Send_SkillEnchant, so one call describes one enchant request for the
// given skill and repeated enchanting needs repeated calls.
void PacketManager::Send_SkillExceedLimitEnchant(
    const ReplyListener<_PACKET_RESPONSE_SKILL_EXCEEDLIMIT_ENCHANT>& action, uint32_t skillID) {
    SendRequest(action, _PACKET_REQUEST_SKILL_EXCEEDLIMIT_ENCHANT{.nSkillID = skillID});
}

void PacketManager::Send_RegistAura(const ReplyListener<_PACKET_RESPONSE_REGIST_AURA>& action, uint32_t auraID) {
    SendRequest(action, _PACKET_REQUEST_REGIST_AURA{.nAuraID = auraID});
}

void PacketManager::Send_UnregistAura(const ReplyListener<_PACKET_RESPONSE_UNREGIST_AURA>& action, uint32_t auraID) {
    SendRequest(action, _PACKET_REQUSET_UNREGIST_AURA{.nAuraID = auraID});
}

// Takes the general PacketResponseListener instead of a ReplyListener bound to one reply struct,
// because the request type, and with it the reply ID, depends on type. A listener used with both
// kinds of type has to cope with either reply.
void PacketManager::Send_PlayerLevelup(const PacketResponseListener& action, int32_t type, uint32_t count) {
    // A template lambda lets both branches share one send path while Request stays the concrete
    // struct. The two requests are unrelated types to this code, so a single local variable could
    // not hold either of them.
    const auto send = [&]<class Request>(Request request) {
        // The reply ID is read from the same type that is sent, so the awaited reply and the
        // request body cannot drift apart when a branch is changed. The request is moved to shared
        // storage through MakeShared, as the local parameter ends with the lambda call.
        SendAwaiting(Request::kReplyId, action, MakeShared<Request>(request), {});
    };
    // Only zero selects the first form; any other value, negative ones included, selects LEVELUP2.
    // With type 0 and count 10 a LEVELUP request with nCount 10 goes out, with type 1 or -1 a
    // LEVELUP2 request with the same count. The type value itself is not part of either
    // initializer.
    if (type != 0)
        send(_PACKET_REQUEST_PLAYER_LEVELUP2{.nCount = count});
    else
        send(_PACKET_REQUEST_PLAYER_LEVELUP{.nCount = count});
}

// The parameter called order lands in nGrowthAbility. A call with type 2, order 3, count 5 yields
// nGrowthType 2, nGrowthAbility 3, nCount 5. The three are plain int32_t, so exchanged arguments
// still compile.
void PacketManager::Send_GrowthLevelup(const ReplyListener<_PACKET_RESPONSE_GROWTH_LEVELUP>& action, int32_t type,
                                       int32_t order, int32_t count) {
    SendRequest(action, _PACKET_REQUEST_GROWTH_LEVELUP{.nGrowthType = type, .nGrowthAbility = order, .nCount = count});
}

// Works on the LEVEL_RESET request and reply, whatever the method name suggests. It addresses the
// target by the same type and ability pair as Send_GrowthLevelup, without a count.
void PacketManager::Send_GrowthExpLevelResult(const ReplyListener<_PACKET_RESPONSE_GROWTH_EXP_LEVEL_RESET>& action,
                                              int32_t type, int32_t order) {
    SendRequest(action, _PACKET_REQUEST_GROWTH_EXP_LEVEL_RESET{.nGrowthType = type, .nGrowthAbility = order});
}

void PacketManager::Send_GrowthGetEmblem(const ReplyListener<_PACKET_RESPONSE_GROWTH_GET_EMBLEM>& action,
                                         uint32_t nEmblemIndex) {
    SendRequest(action, _PACKET_REQUEST_GROWTH_GET_EMBLEM{.nEmblemIndex = nEmblemIndex});
}

void PacketManager::Send_GrowthGetBless(const ReplyListener<_PACKET_RESPONSE_GROWTH_GET_BLESS>& action,
                                        uint32_t blessID) {
    SendRequest(action, _PACKET_REQUEST_GROWTH_GET_BLESS{.nBlessID = blessID});
}

void PacketManager::Send_GrowthEnchantBless(const ReplyListener<_PACKET_RESPONSE_GROWTH_ENCHANT_BLESS>& action,
                                            uint32_t blessID) {
    SendRequest(action, _PACKET_REQUEST_GROWTH_ENCHANT_BLESS{.nBlessID = blessID});
}

// Keep blessID, automatic and grade in this order at call sites: they are integers that convert
// into one another without an error. The select list is forwarded even when it is empty.
void PacketManager::Send_GrowthBlessOptionChange(
    const ReplyListener<_PACKET_RESPONSE_GROWTH_BLESS_OPTION_CHANGE>& action, uint32_t blessID, int32_t automatic,
    int32_t grade, const SharedList<int32_t>& select) {
    SendRequest(action, _PACKET_REQUEST_GROWTH_BLESS_OPTION_CHANGE{
                            .nBlessID = blessID, .nAuto = automatic, .nGrade = grade, .nSelect = select});
}

void PacketManager::Send_GrowthBlessOptionLock(const ReplyListener<_PACKET_RESPONSE_GROWTH_BLESS_OPTION_LOCK>& action,
                                               uint32_t blessID, const SharedList<int32_t>& slots) {
    SendRequest(action, _PACKET_REQUEST_GROWTH_BLESS_OPTION_LOCK{.nBlessID = blessID, .nSlots = slots});
}

void PacketManager::Send_GrowthBlessOptionBuy(const ReplyListener<_PACKET_RESPONSE_GROWTH_BLESS_OPTION_BUY>& action,
                                              uint32_t blessID, const SharedList<int32_t>& slots, int32_t group,
                                              int32_t grade) {
    SendRequest(action, _PACKET_REQUEST_GROWTH_BLESS_OPTION_BUY{
                            .nBlessID = blessID, .nSlots = slots, .nGroup = group, .nGrade = grade});
}

// Both lists have the same type, so swapping them compiles. Their lengths are not compared here; a
// caller that relates entries by position must build them to match.
void PacketManager::Send_GrowthPatternCombine(const ReplyListener<_PACKET_RESPONSE_GROWTH_PATTERN_COMBINE>& action,
                                              const SharedList<int32_t>& ePoint, const SharedList<int32_t>& nCount) {
    SendRequest(action, _PACKET_REQUEST_GROWTH_PATTERN_COMBINE{.ePoint = ePoint, .nCount = nCount});
}

void PacketManager::Send_GrowthPatternLevelUp(const ReplyListener<_PACKET_RESPONSE_GROWTH_PATTERN_LEVEL_UP>& action,
                                              uint32_t nPatternID, Enum::eGROWTHPATTERN eGrowthPattern) {
    SendRequest(action,
                _PACKET_REQUEST_GROWTH_PATTERN_LEVEL_UP{.nPatternID = nPatternID, .eGrowthPattern = eGrowthPattern});
}

} // namespace Network
