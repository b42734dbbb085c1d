/*
 * Builds the requests that equip, enchant, merge, lock and trade trophies, and gives each to
 * SendRequest with the caller's listener. Nothing here changes a trophy: the caller learns the
 * result from the reply. In many of these packets nSlotID names the trophy, while further slot
 * numbers or lists refer to something else, so the two kinds must be kept apart. The red dot
 * requests take no DebugAction.
 */
#include "net/PacketManager.h"
#include "protocol/packets/player/TrophyPackets.h"

using namespace Zelqor::Packet;

namespace Network {

// nSlotID picks the trophy and nEquipSlot the place it goes to; both are int32_t, so a swap would
// go unnoticed by the compiler.
void PacketManager::Send_TrophyEquip(const ReplyListener<_PACKET_RESPONSE_TROPHY_EQUIP>& action, int32_t nSlotID,
                                     int32_t nEquipSlot, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_TROPHY_EQUIP{.nSlotID = nSlotID, .nEquipSlot = nEquipSlot}, actionDebug);
}

void PacketManager::Send_EnchantTrophy(const ReplyListener<_PACKET_RESPONSE_ENCHANT_TROPHY>& action, int32_t nSlotID,
                                       int32_t nCount, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_ENCHANT_TROPHY{.nSlotID = nSlotID, .nCount = nCount}, actionDebug);
}

// The direction matters: the source slot comes first and the target second, and nothing here
// compares them, so equal slots are sent as given.
void PacketManager::Send_SuccessionTrophy(const ReplyListener<_PACKET_RESPONSE_SUCCESSION_TROPHY>& action,
                                          int32_t nFromSlotID, int32_t nTargetSlotID, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_SUCCESSION_TROPHY{.nFromSlotID = nFromSlotID, .nTargetSlotID = nTargetSlotID},
                actionDebug);
}

// goldCardArray becomes the packet's TrophyArray unchanged; neither its length nor repeated
// entries are checked before the send.
void PacketManager::Send_MixTrophy(const ReplyListener<_PACKET_RESPONSE_MIX_TROPHY>& action,
                                   const SharedList<int32_t>& goldCardArray, int32_t nGradeSlots,
                                   const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_MIX_TROPHY{.TrophyArray = goldCardArray, .nGradeSlots = nGradeSlots},
                actionDebug);
}

// nAuto, nGrade and nSelect travel together in one packet whatever nAuto holds, so a caller must
// supply all of them each time.
void PacketManager::Send_TrophyOptionChange(const ReplyListener<_PACKET_RESPONSE_TROPHY_OPTION_CHANGE>& action,
                                            int32_t nSlotID, int32_t nAuto, int32_t nGrade,
                                            const SharedList<int32_t>& nSelect, const DebugAction& actionDebug) {
    SendRequest(
        action,
        _PACKET_REQUEST_TROPHY_OPTION_CHANGE{.nSlotID = nSlotID, .nAuto = nAuto, .nGrade = nGrade, .nSelect = nSelect},
        actionDebug);
}

// Works on one trophy, with the options given as a list in nSlots. The packet has no lock state,
// unlike that of Send_TrophyLock, so the list itself is all that the request says.
void PacketManager::Send_TrophyOptionLock(const ReplyListener<_PACKET_RESPONSE_TROPHY_OPTION_LOCK>& action,
                                          int32_t nSlotID, const SharedList<int32_t>& nSlots,
                                          const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_TROPHY_OPTION_LOCK{.nSlotID = nSlotID, .nSlots = nSlots}, actionDebug);
}

// Locks at the level of the whole trophy: the state is an explicit argument, so the same method
// serves for each lock state.
void PacketManager::Send_TrophyLock(const ReplyListener<_PACKET_RESPONSE_TROPHY_LOCK>& action, int32_t nSlotID,
                                    int32_t nLockState, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_TROPHY_LOCK{.nSlotID = nSlotID, .nLockState = nLockState}, actionDebug);
}

// Addresses the red dot of one trophy by its slot; Send_TrophyReddotSet sends a value with no slot
// at all.
void PacketManager::Send_TrophyReddot(const ReplyListener<_PACKET_RESPONSE_TROPHY_REDDOT>& action, int32_t nSlotID,
                                      int32_t nRedDot) {
    SendRequest(action, _PACKET_REQUEST_TROPHY_REDDOT{.nSlotID = nSlotID, .nRedDot = nRedDot});
}

void PacketManager::Send_TrophyReddotSet(const ReplyListener<_PACKET_RESPONSE_TROPHY_REDDOT_SET>& action,
                                         int32_t nRedDot) {
    SendRequest(action, _PACKET_REQUEST_TROPHY_REDDOT_SET{.nRedDot = nRedDot});
}

// Like Send_TrophyOptionLock this takes a trophy and a list of slots, then adds group and grade,
// in that order and of the same type.
void PacketManager::Send_TrophyOptionBuy(const ReplyListener<_PACKET_RESPONSE_TROPHY_OPTION_BUY>& action,
                                         int32_t nSlotID, const SharedList<int32_t>& nSlots, int32_t nGroup,
                                         int32_t nGrade, const DebugAction& actionDebug) {
    SendRequest(
        action,
        _PACKET_REQUEST_TROPHY_OPTION_BUY{.nSlotID = nSlotID, .nSlots = nSlots, .nGroup = nGroup, .nGrade = nGrade},
        actionDebug);
}

// The four trophy auction requests set no packet fields, so they differ only in packet type and in
// the reply their listener must accept.
void PacketManager::Send_AuctionTrophySell(const ReplyListener<_PACKET_RESPONSE_AUCTION_TROPHY_SELL>& action,
                                           const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_AUCTION_TROPHY_SELL{}, actionDebug);
}

void PacketManager::Send_AuctionTrophyBuy(const ReplyListener<_PACKET_RESPONSE_AUCTION_TROPHY_BUY>& action,
                                          const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_AUCTION_TROPHY_BUY{}, actionDebug);
}

void PacketManager::Send_AuctionTrophySellCancle(
    const ReplyListener<_PACKET_RESPONSE_AUCTION_TROPHY_SELL_CANCLE>& action, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_AUCTION_TROPHY_SELL_CANCLE{}, actionDebug);
}

void PacketManager::Send_AuctionTrophySellReward(
    const ReplyListener<_PACKET_RESPONSE_AUCTION_TROPHY_SELL_REWARD>& action, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_AUCTION_TROPHY_SELL_REWARD{}, actionDebug);
}

} // namespace Network
