/*
 * Fills the request packets for figures and hands them to SendRequest with the caller's listener
 * for the reply. The methods keep no state and leave the player's data alone, so any change after
 * a reply is up to the listener. Apart from the two red dot requests, they also pass on a debug
 * action. Many parameters are plain int32_t, so their order at the call needs care.
 */
#include "net/PacketManager.h"
#include "protocol/packets/player/FigurePackets.h"

using namespace Zelqor::Packet;

namespace Network {

// Sets the red dot value for one slot ID. Send_FigureReddotSet sends a value with no slot at all.
void PacketManager::Send_FigureReddot(const ReplyListener<_PACKET_RESPONSE_FIGURE_REDDOT>& action, int32_t nSlotID,
                                      int32_t nRedDot) {
    SendRequest(action, _PACKET_REQUEST_FIGURE_REDDOT{.nSlotID = nSlotID, .nRedDot = nRedDot});
}

void PacketManager::Send_FigureReddotSet(const ReplyListener<_PACKET_RESPONSE_FIGURE_REDDOT_SET>& action,
                                         int32_t nRedDot) {
    SendRequest(action, _PACKET_REQUEST_FIGURE_REDDOT_SET{.nRedDot = nRedDot});
}

// `nSlotID` is a single ID and `nSlots` a list, and both go into the same packet.
void PacketManager::Send_FigureOptionBuy(const ReplyListener<_PACKET_RESPONSE_FIGURE_OPTION_BUY>& action,
                                         int32_t nSlotID, const SharedList<int32_t>& nSlots, int32_t nGroup,
                                         int32_t nGrade, const DebugAction& actionDebug) {
    SendRequest(
        action,
        _PACKET_REQUEST_FIGURE_OPTION_BUY{.nSlotID = nSlotID, .nSlots = nSlots, .nGroup = nGroup, .nGrade = nGrade},
        actionDebug);
}

void PacketManager::Send_FigureSell(const ReplyListener<_PACKET_RESPONSE_FIGURE_SELL>& action, int32_t nType,
                                    const SharedList<int32_t>& nSlots, const DebugAction& actionDebug) {
    // The fields are named in the packet's order, slots before type, since C++ requires designated
    // initializers to follow the declaration. The parameters come the other way round.
    SendRequest(action, _PACKET_REQUEST_FIGURE_SELL{.nSlots = nSlots, .nType = nType}, actionDebug);
}

// Takes two different slots: `nSlotID` first and `nEquipSlot` last, with the type between them.
// All three are int32_t, so a mix-up would compile.
void PacketManager::Send_FigureEquip(const ReplyListener<_PACKET_RESPONSE_FIGURE_EQUIP>& action, int32_t nSlotID,
                                     int32_t nType, int32_t nEquipSlot, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_FIGURE_EQUIP{.nSlotID = nSlotID, .nType = nType, .nEquipSlot = nEquipSlot},
                actionDebug);
}

void PacketManager::Send_EnchantFigure(const ReplyListener<_PACKET_RESPONSE_ENCHANT_FIGURE>& action, int32_t nSlotID,
                                       const SharedList<int32_t>& SlotArray, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_ENCHANT_FIGURE{.nSlotID = nSlotID, .SlotArray = SlotArray}, actionDebug);
}

// The direction lies in the order of the arguments, source first and target second, and swapping
// them would compile and reverse the request.
void PacketManager::Send_SuccessionItem(const ReplyListener<_PACKET_RESPONSE_SUCCESSION_ITEM>& action,
                                        int32_t nFromSlotID, int32_t nTargetSlotID, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_SUCCESSION_ITEM{.nFromSlotID = nFromSlotID, .nTargetSlotID = nTargetSlotID},
                actionDebug);
}

// Names no single slot ID: the figures are given as a list, together with nGradeSlots.
void PacketManager::Send_MixFigure(const ReplyListener<_PACKET_RESPONSE_MIX_FIGURE>& action,
                                   const SharedList<int32_t>& figureArray, int32_t nGradeSlots,
                                   const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_MIX_FIGURE{.FigureArray = figureArray, .nGradeSlots = nGradeSlots},
                actionDebug);
}

// Has the same automatic, grade and selection fields as the conjurant's option change, but a slot
// ID where that one has a type.
void PacketManager::Send_FigureOptionChange(const ReplyListener<_PACKET_RESPONSE_FIGURE_OPTION_CHANGE>& action,
                                            int32_t nSlotID, int32_t nAuto, int32_t nGrade,
                                            const SharedList<int32_t>& nSelect, const DebugAction& actionDebug) {
    SendRequest(
        action,
        _PACKET_REQUEST_FIGURE_OPTION_CHANGE{.nSlotID = nSlotID, .nAuto = nAuto, .nGrade = nGrade, .nSelect = nSelect},
        actionDebug);
}

// Concerns the options of one figure and carries no lock state. Send_FigureLock below is for the
// figure itself and does carry one, so the two are not interchangeable.
void PacketManager::Send_FigureOptionLock(const ReplyListener<_PACKET_RESPONSE_FIGURE_OPTION_LOCK>& action,
                                          int32_t nSlotID, const SharedList<int32_t>& nSlots,
                                          const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_FIGURE_OPTION_LOCK{.nSlotID = nSlotID, .nSlots = nSlots}, actionDebug);
}

void PacketManager::Send_FigureLock(const ReplyListener<_PACKET_RESPONSE_FIGURE_LOCK>& action, int32_t nSlotID,
                                    int32_t nLockState, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_FIGURE_LOCK{.nSlotID = nSlotID, .nLockState = nLockState}, actionDebug);
}

} // namespace Network
