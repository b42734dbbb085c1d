/*
 * Creates the requests for inventory items, accessories, relics and seals and gives them to
 * SendRequest with the listener for the matching reply. Values are copied across by field name,
 * with a few parameters landing under another name or in another order. Materials and slots travel
 * as shared lists, some of plain integers and some of shared structs. The option methods come in
 * parallel item and accessory versions with the same parameters but different packet types. A
 * DebugAction is forwarded where the signature has one; the information, red-dot, level-up, sell
 * and Relic2 methods have none.
 */
#include "net/PacketManager.h"
#include "protocol/packets/player/AccessoryPackets.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/packets/player/RelicPackets.h"

using namespace Zelqor::Packet;

namespace Network {

// The count is 32-bit here, while mixing, box opening and slate trading take 64-bit counts. Code
// that shares one count variable between them must convert for this call.
void PacketManager::Send_EnchantItem(const ReplyListener<_PACKET_RESPONSE_ENCHANT_ITEM>& action, int32_t nItemID,
                                     int32_t nCount, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_ENCHANT_ITEM{.nItemID = nItemID, .nCount = nCount}, actionDebug);
}

// Each list entry is a shared _MATERIAL_DATA object, not a bare item ID. The entries are not
// dereferenced here, so null elements would go unnoticed in this method.
void PacketManager::Send_GradeupItem(const ReplyListener<_PACKET_RESPONSE_GRADEUP_ITEM>& action, int32_t nItemID,
                                     const SharedList<Shared<Struct::_MATERIAL_DATA>>& materials,
                                     const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_GRADEUP_ITEM{.nItemID = nItemID, .Materials = materials}, actionDebug);
}

void PacketManager::Send_MixItem(const ReplyListener<_PACKET_RESPONSE_MIX_ITEM>& action, int32_t nItemID,
                                 int64_t nCount, const DebugAction& actionDebug) {
    // nCount stays 64-bit all the way into the request. A count of 3000000000 exceeds the int32_t
    // limit of 2147483647 yet fits here, and brace initialization would refuse to compile if the
    // field were made narrower.
    SendRequest(action, _PACKET_REQUEST_MIX_ITEM{.nItemID = nItemID, .nCount = nCount}, actionDebug);
}

// Selects by nEquipType instead of an item ID and has no count, so the caller cannot limit how
// much is mixed through this method; Send_MixItem is the one for a single item and a chosen count.
void PacketManager::Send_AllMixItem(const ReplyListener<_PACKET_RESPONSE_ALL_MIX_ITEM>& action, int32_t nEquipType,
                                    const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_ALL_MIX_ITEM{.nEquipType = nEquipType}, actionDebug);
}

void PacketManager::Send_ExpensionItem(const ReplyListener<_PACKET_RESPONSE_EXPENSION_ITEM>& action, int32_t nItemID,
                                       const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_EXPENSION_ITEM{.nItemID = nItemID}, actionDebug);
}

void PacketManager::Send_BoxOpen(const ReplyListener<_PACKET_RESPONSE_BOX_OPEN>& action, int32_t nItemID,
                                 int64_t nCount, int32_t nReward, const DebugAction& actionDebug) {
    // The item ID becomes nBoxID in the packet: nItemID 501, nCount 20, nReward 1 gives nBoxID 501
    // with the other two unchanged. nReward is sent on every call, so callers have to pass
    // something even when they have no particular choice.
    SendRequest(action, _PACKET_REQUEST_BOX_OPEN{.nBoxID = nItemID, .nCount = nCount, .nReward = nReward}, actionDebug);
}

void PacketManager::Send_InventoryInfo(const ReplyListener<_PACKET_RESPONSE_INVENTORY_INFO>& action) {
    SendRequest(action, _PACKET_REQUEST_INVENTORY_INFO{});
}

// Same parameter layout as Send_AccOptionChange, but a different request and reply. Since both
// identify the target by a plain nItemID, the caller must know whether it is an accessory before
// choosing the method.
void PacketManager::Send_OptionChange(const ReplyListener<_PACKET_RESPONSE_OPTION_CHANGE>& action, int32_t nItemID,
                                      int32_t nAuto, int32_t nGrade, const SharedList<int32_t>& nSelect,
                                      const DebugAction& actionDebug) {
    SendRequest(action,
                _PACKET_REQUEST_OPTION_CHANGE{.nItemID = nItemID, .nAuto = nAuto, .nGrade = nGrade, .nSelect = nSelect},
                actionDebug);
}

// Equips one item into one slot. Accessories take another route, Send_EquipAcc, which submits a
// list for a whole deck.
void PacketManager::Send_ItemEquip(const ReplyListener<_PACKET_RESPONSE_ITEM_EQUIP>& action, int32_t nItemID,
                                   int32_t nEquipSlot, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_ITEM_EQUIP{.nItemID = nItemID, .nEquipSlot = nEquipSlot}, actionDebug);
}

void PacketManager::Send_Reddot(const ReplyListener<_PACKET_RESPONSE_REDDOT>& action, int32_t nItemID,
                                int32_t nRedDot) {
    SendRequest(action, _PACKET_REQUEST_REDDOT{.nItemID = nItemID, .nRedDot = nRedDot});
}

// nLockState is the state to be sent, not a toggle. Option slots have their own request in
// Send_ItemOptionLock, which takes a list of slots in place of a state.
void PacketManager::Send_ItemLock(const ReplyListener<_PACKET_RESPONSE_ITEM_LOCK>& action, int32_t nItemID,
                                  int32_t nLockState, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_ITEM_LOCK{.nItemID = nItemID, .nLockState = nLockState}, actionDebug);
}

void PacketManager::Send_ItemOptionLock(const ReplyListener<_PACKET_RESPONSE_ITEM_OPTION_LOCK>& action, int32_t nItemID,
                                        const SharedList<int32_t>& nSlots, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_ITEM_OPTION_LOCK{.nItemID = nItemID, .nSlots = nSlots}, actionDebug);
}

// nGroup and nGrade follow the slot list and are both int32_t, so they are easy to exchange; for
// nGroup 4 and nGrade 2 the request must show them in that order.
void PacketManager::Send_OptionBuy(const ReplyListener<_PACKET_RESPONSE_OPTION_BUY>& action, int32_t nItemID,
                                   const SharedList<int32_t>& nSlots, int32_t nGroup, int32_t nGrade,
                                   const DebugAction& actionDebug) {
    SendRequest(action,
                _PACKET_REQUEST_OPTION_BUY{.nItemID = nItemID, .nSlots = nSlots, .nGroup = nGroup, .nGrade = nGrade},
                actionDebug);
}

// Source and target IDs sit next to each other with one type, so a reversed call would ask for the
// opposite trade. Only nCount is 64-bit, and no ratio between the two items is applied here.
void PacketManager::Send_SlateTrade(const ReplyListener<_PACKET_RESPONSE_SLATE_TRADE>& action, int32_t nItemID,
                                    int32_t nTargetItemID, int64_t nCount, const DebugAction& actionDebug) {
    SendRequest(action,
                _PACKET_REQUEST_SLATE_TRADE{.nItemID = nItemID, .nTargetItemID = nTargetItemID, .nCount = nCount},
                actionDebug);
}

void PacketManager::Send_MixAccItem(const ReplyListener<_PACKET_RESPONSE_MIX_ACC_ITEM>& action,
                                    const SharedList<int32_t>& itemArray, int32_t nMixType, int32_t nGradeSlots,
                                    const DebugAction& actionDebug) {
    // nMixType is written ahead of ItemArray although the parameters put the array first.
    // Designators have to follow the field declaration order, so do not rearrange them to match
    // the signature.
    SendRequest(action,
                _PACKET_REQUEST_MIX_ACC_ITEM{.nMixType = nMixType, .ItemArray = itemArray, .nGradeSlots = nGradeSlots},
                actionDebug);
}

// Sends the list as the content for the given type and deck in one request. This method neither
// reads the present equipment nor merges with it, so the caller prepares the full list it wants to
// submit. Send_AccPresetChange switches by preset number and carries no list.
void PacketManager::Send_EquipAcc(const ReplyListener<_PACKET_RESPONSE_EQUIP_ACC>& action, int32_t nType,
                                  int32_t AccDeck, const SharedList<int32_t>& nEquipAcc,
                                  const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_EQUIP_ACC{.nType = nType, .AccDeck = AccDeck, .nEquipAcc = nEquipAcc},
                actionDebug);
}

void PacketManager::Send_AccPresetChange(const ReplyListener<_PACKET_RESPONSE_ACCPRESET_CHANGE>& action, int32_t nType,
                                         int32_t nAccPreset, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_ACCPRESET_CHANGE{.nType = nType, .nAccPreset = nAccPreset}, actionDebug);
}

void PacketManager::Send_AccOptionChange(const ReplyListener<_PACKET_RESPONSE_ACC_OPTION_CHANGE>& action,
                                         int32_t nItemID, int32_t nAuto, int32_t nGrade,
                                         const SharedList<int32_t>& nSelect, const DebugAction& actionDebug) {
    SendRequest(
        action,
        _PACKET_REQUEST_ACC_OPTION_CHANGE{.nItemID = nItemID, .nAuto = nAuto, .nGrade = nGrade, .nSelect = nSelect},
        actionDebug);
}

void PacketManager::Send_AccOptionBuy(const ReplyListener<_PACKET_RESPONSE_ACC_OPTION_BUY>& action, int32_t nItemID,
                                      const SharedList<int32_t>& nSlots, int32_t nGroup, int32_t nGrade,
                                      const DebugAction& actionDebug) {
    SendRequest(
        action,
        _PACKET_REQUEST_ACC_OPTION_BUY{.nItemID = nItemID, .nSlots = nSlots, .nGroup = nGroup, .nGrade = nGrade},
        actionDebug);
}

void PacketManager::Send_AccInfo(const ReplyListener<_PACKET_RESPONSE_ACC_INFO>& action) {
    SendRequest(action, _PACKET_REQUEST_ACC_INFO{});
}

// Materials here are shared _RELIC_MATERIAL objects, a different element type from the one
// Send_GradeupItem uses, so the two lists are not interchangeable even though both packets call
// the field Materials.
void PacketManager::Send_RelicConvert(const ReplyListener<_PACKET_RESPONSE_RELIC_CONVERT>& action, int32_t nItemID,
                                      const SharedList<Shared<Struct::_RELIC_MATERIAL>>& materials,
                                      const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_RELIC_CONVERT{.nItemID = nItemID, .Materials = materials}, actionDebug);
}

void PacketManager::Send_RelicLevelUp(const ReplyListener<_PACKET_RESPONSE_RELIC_LEVELUP>& action, int32_t nRelicID) {
    SendRequest(action, _PACKET_REQUEST_RELIC_LEVELUP{.nRelicID = nRelicID});
}

void PacketManager::Send_SealLevelUp(const ReplyListener<_PACKET_RESPONSE_SEAL_LEVELUP>& action, int32_t nSealID) {
    SendRequest(action, _PACKET_REQUEST_SEAL_LEVELUP{.nSealID = nSealID});
}

void PacketManager::Send_RelicSell(const ReplyListener<_PACKET_RESPONSE_RELIC_SELL>& action, int32_t nRelicID) {
    SendRequest(action, _PACKET_REQUEST_RELIC_SELL{.nRelicID = nRelicID});
}

// The ID is unsigned here, unlike in the other item methods of this group, and needs no cast on
// its way into nItemID. Materials is a list of integers instead of the struct list that
// Send_RelicConvert takes.
void PacketManager::Send_Relic2Enchant(const ReplyListener<_PACKET_RESPONSE_RELIC2_ENCHANT>& action, uint32_t itemID,
                                       const SharedList<int32_t>& materials) {
    SendRequest(action, _PACKET_REQUEST_RELIC2_ENCHANT{.nItemID = itemID, .Materials = materials});
}

// Despite the singular name, missionID is a list, so several missions can be put into one request.
// An empty list is not filtered out before sending.
void PacketManager::Send_Relic2MissionReward(const ReplyListener<_PACKET_RESPONSE_RELIC2_MISSION_REWARD>& action,
                                             const SharedList<uint32_t>& missionID) {
    SendRequest(action, _PACKET_REQUEST_RELIC2_MISSION_REWARD{.nMissionID = missionID});
}

} // namespace Network
