/*
 * Turns guardian card operations into request structs and forwards them through SendRequest
 * together with the typed reply listener. Cards are addressed by nSlotID, either alone or with a
 * list of further values, while the mix request takes just a list and the red-dot set request just
 * a flag value. Most methods also accept a DebugAction and pass it on untouched as the third
 * argument; the two red-dot methods do without it and use the two-argument form. No method here
 * depends on an earlier call having been made.
 */
#include "net/PacketManager.h"
#include "protocol/packets/player/GuardianCardPackets.h"

using namespace Zelqor::Packet;

namespace Network {

// nSlotID and nEquipSlot are separate numbers: with nSlotID 7, nType 1, nEquipSlot 2 the request
// carries exactly those three under their own names. As they share one type, a mixed-up call is
// not caught by the compiler.
void PacketManager::Send_GuardiancardEquip(const ReplyListener<_PACKET_RESPONSE_GUARDIANCARD_EQUIP>& action,
                                           int32_t nSlotID, int32_t nType, int32_t nEquipSlot,
                                           const DebugAction& actionDebug) {
    SendRequest(action,
                _PACKET_REQUEST_GUARDIANCARD_EQUIP{.nSlotID = nSlotID, .nType = nType, .nEquipSlot = nEquipSlot},
                actionDebug);
}

// The card in nSlotID is kept apart from SlotArray. This method does not check whether nSlotID
// also occurs in the array, nor whether the array holds duplicates.
void PacketManager::Send_EnchantGuardiancard(const ReplyListener<_PACKET_RESPONSE_ENCHANT_GUARDIANCARD>& action,
                                             int32_t nSlotID, const SharedList<int32_t>& SlotArray,
                                             const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_ENCHANT_GUARDIANCARD{.nSlotID = nSlotID, .SlotArray = SlotArray}, actionDebug);
}

// Has no single target card, unlike the enchant request; the whole input is the array plus
// nGradeSlots, which is forwarded as a plain integer without being matched against the array.
void PacketManager::Send_MixGuardiancard(const ReplyListener<_PACKET_RESPONSE_MIX_GUARDIANCARD>& action,
                                         const SharedList<int32_t>& guardianCardArray, int32_t nGradeSlots,
                                         const DebugAction& actionDebug) {
    SendRequest(action,
                _PACKET_REQUEST_MIX_GUARDIANCARD{.GuardianCardArray = guardianCardArray, .nGradeSlots = nGradeSlots},
                actionDebug);
}

void PacketManager::Send_GuardiancardOptionChange(
    const ReplyListener<_PACKET_RESPONSE_GUARDIANCARD_OPTION_CHANGE>& action, int32_t nSlotID, int32_t nAuto,
    int32_t nGrade, const SharedList<int32_t>& nSelect, const DebugAction& actionDebug) {
    SendRequest(action,
                _PACKET_REQUEST_GUARDIANCARD_OPTION_CHANGE{
                    .nSlotID = nSlotID, .nAuto = nAuto, .nGrade = nGrade, .nSelect = nSelect},
                actionDebug);
}

void PacketManager::Send_GuardiancardOptionLock(const ReplyListener<_PACKET_RESPONSE_GUARDIANCARD_OPTION_LOCK>& action,
                                                int32_t nSlotID, const SharedList<int32_t>& nSlots,
                                                const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_GUARDIANCARD_OPTION_LOCK{.nSlotID = nSlotID, .nSlots = nSlots}, actionDebug);
}

// The caller supplies the lock state to send. Nothing is toggled here, so a caller that wants to
// flip the lock must work out the new value first.
void PacketManager::Send_GuardiancardLock(const ReplyListener<_PACKET_RESPONSE_GUARDIANCARD_LOCK>& action,
                                          int32_t nSlotID, int32_t nLockState, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_GUARDIANCARD_LOCK{.nSlotID = nSlotID, .nLockState = nLockState}, actionDebug);
}

void PacketManager::Send_GuardiancardReddot(const ReplyListener<_PACKET_RESPONSE_GUARDIANCARD_REDDOT>& action,
                                            int32_t nSlotID, int32_t nRedDot) {
    SendRequest(action, _PACKET_REQUEST_GUARDIANCARD_REDDOT{.nSlotID = nSlotID, .nRedDot = nRedDot});
}

// Carries no slot, in contrast to Send_GuardiancardReddot, so a caller that means one particular
// card needs the other method.
void PacketManager::Send_GuardiancardReddotSet(const ReplyListener<_PACKET_RESPONSE_GUARDIANCARD_REDDOT_SET>& action,
                                               int32_t nRedDot) {
    SendRequest(action, _PACKET_REQUEST_GUARDIANCARD_REDDOT_SET{.nRedDot = nRedDot});
}

void PacketManager::Send_GuardiancardOptionBuy(const ReplyListener<_PACKET_RESPONSE_GUARDIANCARD_OPTION_BUY>& action,
                                               int32_t nSlotID, const SharedList<int32_t>& nSlots, int32_t nGroup,
                                               int32_t nGrade, const DebugAction& actionDebug) {
    SendRequest(action,
                _PACKET_REQUEST_GUARDIANCARD_OPTION_BUY{
                    .nSlotID = nSlotID, .nSlots = nSlots, .nGroup = nGroup, .nGrade = nGrade},
                actionDebug);
}

} // namespace Network
