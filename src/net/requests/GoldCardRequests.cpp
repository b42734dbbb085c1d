/*
 * Fills the request packets for gold cards: equipping, enchanting, mixing, options, locks, red
 * dots, the auction and the collection. SendRequest takes each packet with the caller's listener
 * and, but for the red dot and quest requests, a debug action. The first group follows the figure
 * requests closely, yet with packet and reply types of its own, so a listener for one cannot serve
 * the other. Nothing is checked or stored here.
 */
#include "net/PacketManager.h"
#include "protocol/packets/player/GoldCardPackets.h"

using namespace Zelqor::Packet;

namespace Network {

// Takes its integers in the order of Send_FigureEquip: slot ID, type, equip slot.
void PacketManager::Send_GoldcardEquip(const ReplyListener<_PACKET_RESPONSE_GOLDCARD_EQUIP>& action, int32_t nSlotID,
                                       int32_t nType, int32_t nEquipSlot, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_GOLDCARD_EQUIP{.nSlotID = nSlotID, .nType = nType, .nEquipSlot = nEquipSlot},
                actionDebug);
}

// One slot ID and a list of slots go out together, and an empty list is sent as it is.
void PacketManager::Send_EnchantGoldcard(const ReplyListener<_PACKET_RESPONSE_ENCHANT_GOLDCARD>& action,
                                         int32_t nSlotID, const SharedList<int32_t>& SlotArray,
                                         const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_ENCHANT_GOLDCARD{.nSlotID = nSlotID, .SlotArray = SlotArray}, actionDebug);
}

// As with figures, the source comes first and the target second, and the compiler cannot tell them
// apart.
void PacketManager::Send_SuccessionGoldcard(const ReplyListener<_PACKET_RESPONSE_SUCCESSION_GOLDCARD>& action,
                                            int32_t nFromSlotID, int32_t nTargetSlotID,
                                            const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_SUCCESSION_GOLDCARD{.nFromSlotID = nFromSlotID, .nTargetSlotID = nTargetSlotID},
                actionDebug);
}

// The cards are given as a list with nGradeSlots, and no single slot ID is sent.
void PacketManager::Send_MixGoldcard(const ReplyListener<_PACKET_RESPONSE_MIX_GOLDCARD>& action,
                                     const SharedList<int32_t>& goldCardArray, int32_t nGradeSlots,
                                     const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_MIX_GOLDCARD{.GoldCardArray = goldCardArray, .nGradeSlots = nGradeSlots},
                actionDebug);
}

// `nAuto` and `nGrade` are both int32_t and stand side by side, so check their order at the call.
void PacketManager::Send_GoldcardOptionChange(const ReplyListener<_PACKET_RESPONSE_GOLDCARD_OPTION_CHANGE>& action,
                                              int32_t nSlotID, int32_t nAuto, int32_t nGrade,
                                              const SharedList<int32_t>& nSelect, const DebugAction& actionDebug) {
    SendRequest(action,
                _PACKET_REQUEST_GOLDCARD_OPTION_CHANGE{
                    .nSlotID = nSlotID, .nAuto = nAuto, .nGrade = nGrade, .nSelect = nSelect},
                actionDebug);
}

// Sends the option slots of one card without a lock state, whereas Send_GoldcardLock sends a state
// for the card as a whole.
void PacketManager::Send_GoldcardOptionLock(const ReplyListener<_PACKET_RESPONSE_GOLDCARD_OPTION_LOCK>& action,
                                            int32_t nSlotID, const SharedList<int32_t>& nSlots,
                                            const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_GOLDCARD_OPTION_LOCK{.nSlotID = nSlotID, .nSlots = nSlots}, actionDebug);
}

void PacketManager::Send_GoldcardLock(const ReplyListener<_PACKET_RESPONSE_GOLDCARD_LOCK>& action, int32_t nSlotID,
                                      int32_t nLockState, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_GOLDCARD_LOCK{.nSlotID = nSlotID, .nLockState = nLockState}, actionDebug);
}

// For one slot ID. The Set variant below has no slot field and takes no slot argument.
void PacketManager::Send_GoldcardReddot(const ReplyListener<_PACKET_RESPONSE_GOLDCARD_REDDOT>& action, int32_t nSlotID,
                                        int32_t nRedDot) {
    SendRequest(action, _PACKET_REQUEST_GOLDCARD_REDDOT{.nSlotID = nSlotID, .nRedDot = nRedDot});
}

void PacketManager::Send_GoldcardReddotSet(const ReplyListener<_PACKET_RESPONSE_GOLDCARD_REDDOT_SET>& action,
                                           int32_t nRedDot) {
    SendRequest(action, _PACKET_REQUEST_GOLDCARD_REDDOT_SET{.nRedDot = nRedDot});
}

// `nSlotID` is one ID, `nSlots` a list. The group and grade follow as two int32_t values that
// could be swapped unnoticed.
void PacketManager::Send_GoldcardOptionBuy(const ReplyListener<_PACKET_RESPONSE_GOLDCARD_OPTION_BUY>& action,
                                           int32_t nSlotID, const SharedList<int32_t>& nSlots, int32_t nGroup,
                                           int32_t nGrade, const DebugAction& actionDebug) {
    SendRequest(
        action,
        _PACKET_REQUEST_GOLDCARD_OPTION_BUY{.nSlotID = nSlotID, .nSlots = nSlots, .nGroup = nGroup, .nGrade = nGrade},
        actionDebug);
}

// The packet has no fields set, so the request itself is the whole message, and the result is
// known only from the reply.
void PacketManager::Send_QuestUpdateGoldcard(const ReplyListener<_PACKET_RESPONSE_QUEST_UPDATE_GOLDCARD>& action) {
    SendRequest(action, _PACKET_REQUEST_QUEST_UPDATE_GOLDCARD{});
}

// Neither a card nor a price is passed in or set in the packet. The same holds for the other three
// auction requests, which differ in their packet and reply types alone.
void PacketManager::Send_AuctionGoldcardSell(const ReplyListener<_PACKET_RESPONSE_AUCTION_GOLDCARD_SELL>& action,
                                             const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_AUCTION_GOLDCARD_SELL{}, actionDebug);
}

void PacketManager::Send_AuctionGoldcardBuy(const ReplyListener<_PACKET_RESPONSE_AUCTION_GOLDCARD_BUY>& action,
                                            const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_AUCTION_GOLDCARD_BUY{}, actionDebug);
}

// The spelling CANCLE belongs to the names of the packet types and of this method, so it must be
// kept wherever they are used.
void PacketManager::Send_AuctionGoldcardSellCancle(
    const ReplyListener<_PACKET_RESPONSE_AUCTION_GOLDCARD_SELL_CANCLE>& action, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_AUCTION_GOLDCARD_SELL_CANCLE{}, actionDebug);
}

void PacketManager::Send_AuctionGoldcardSellReward(
    const ReplyListener<_PACKET_RESPONSE_AUCTION_GOLDCARD_SELL_REWARD>& action, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_AUCTION_GOLDCARD_SELL_REWARD{}, actionDebug);
}

// Asks with an empty packet, so the request cannot be narrowed to one collection.
void PacketManager::Send_GoldcardCollectionInfo(const ReplyListener<_PACKET_RESPONSE_GOLDCARD_COLLECTION_INFO>& action,
                                                const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_GOLDCARD_COLLECTION_INFO{}, actionDebug);
}

// Takes the materials along with the collection ID, while the two favorite requests below send the
// ID alone.
void PacketManager::Send_GoldcardAddCollection(const ReplyListener<_PACKET_RESPONSE_GOLDCARD_ADD_COLLECTION>& action,
                                               int32_t nCollectionID, const SharedList<int32_t>& Materials,
                                               const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_GOLDCARD_ADD_COLLECTION{.nCollectionID = nCollectionID, .Materials = Materials},
                actionDebug);
}

void PacketManager::Send_GoldcardFavoriteAddCollection(
    const ReplyListener<_PACKET_RESPONSE_GOLDCARD_FAVORITE_ADD_COLLECTION>& action, int32_t nCollectionID,
    const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_GOLDCARD_FAVORITE_ADD_COLLECTION{.nCollectionID = nCollectionID}, actionDebug);
}

// Carries the same single field as the request that adds a favorite. The packet type is all that
// tells removing from adding.
void PacketManager::Send_GoldcardFavoriteDeleteCollection(
    const ReplyListener<_PACKET_RESPONSE_GOLDCARD_FAVORITE_DELETE_COLLECTION>& action, int32_t nCollectionID,
    const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_GOLDCARD_FAVORITE_DELETE_COLLECTION{.nCollectionID = nCollectionID},
                actionDebug);
}

} // namespace Network
