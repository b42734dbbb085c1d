/*
 * Fills the request packets for pets, mercenaries and conjurants, and hands them to SendRequest
 * with the caller's listener. The methods keep no state and check no value, so an empty list or an
 * unknown ID goes out as given. A debug action is passed on by the two pet requests and the option
 * purchase.
 */
#include "net/PacketManager.h"
#include "protocol/packets/player/CompanionPackets.h"

using namespace Zelqor::Packet;

namespace Network {

// The deck number and its pets travel in one packet, so a deck is sent as a list and not pet by
// pet.
void PacketManager::Send_PetEquip(const ReplyListener<_PACKET_RESPONSE_EQUIP_PET>& action, int32_t nPetDeck,
                                  const SharedList<int32_t>& nPets, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_EQUIP_PET{.PetDeck = nPetDeck, .nEquipPet = nPets}, actionDebug);
}

void PacketManager::Send_PetPreset(const ReplyListener<_PACKET_RESPONSE_PETPRESET_CHANGE>& action, int32_t nPreset,
                                   const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_PETPRESET_CHANGE{.nPetPreset = nPreset}, actionDebug);
}

void PacketManager::Send_ReqEquipMercenary(const ReplyListener<_PACKET_RESPONSE_EQUIP_MERCENARY>& action,
                                           uint32_t itemID, int32_t slot) {
    // The packet's ID field is signed, and braces do not allow an implicit narrowing from
    // uint32_t, hence the cast. IDs up to 2,147,483,647 keep their value, and larger ones would
    // turn negative.
    SendRequest(action, _PACKET_REQUEST_EQUIP_MERCENARY{.nItemID = static_cast<int32_t>(itemID), .nSlot = slot});
}

void PacketManager::Send_ReqEnchantMercenary(const ReplyListener<_PACKET_RESPONSE_ENCHANT_MERCENARY>& action,
                                             uint32_t itemID,
                                             const SharedList<Shared<Struct::_MATERIAL_DATA>>& materials) {
    // No cast here, unlike in the equip request: this packet's field takes the unsigned ID as it
    // is.
    SendRequest(action, _PACKET_REQUEST_ENCHANT_MERCENARY{.nItemID = itemID, .Materials = materials});
}

void PacketManager::Send_BattleConjurant_Equip(const ReplyListener<_PACKET_RESPONSE_BATTLE_CONJURANT_EQUIP>& action,
                                               uint32_t itemID) {
    // Cast for the same reason as the mercenary's ID, but this packet has no slot.
    SendRequest(action, _PACKET_REQUEST_BATTLE_CONJURANT_EQUIP{.nItemID = static_cast<int32_t>(itemID)});
}

void PacketManager::Send_BattleConjurant_Enchant(const ReplyListener<_PACKET_RESPONSE_BATTLE_CONJURANT_ENCHANT>& action,
                                                 uint32_t itemID,
                                                 const SharedList<Shared<Struct::_MATERIAL_DATA>>& materials) {
    SendRequest(action, _PACKET_REQUEST_BATTLE_CONJURANT_ENCHANT{.nItemID = itemID, .Materials = materials});
}

// `automatic` fills nAuto, as `auto` itself is a keyword. It stands between two other int32_t
// values, so the compiler would not notice a swap.
void PacketManager::Send_BattleConjurant_OptionChange(
    const ReplyListener<_PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_CHANGE>& action, int32_t type, int32_t automatic,
    int32_t grade, const SharedList<int32_t>& select) {
    SendRequest(action, _PACKET_REQUEST_BATTLE_CONJURANT_OPTION_CHANGE{
                            .nType = type, .nAuto = automatic, .nGrade = grade, .nSelect = select});
}

void PacketManager::Send_BattleConjurant_OptionBuy(
    const ReplyListener<_PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_BUY>& action, int32_t type,
    const SharedList<int32_t>& slots, int32_t group, int32_t grade, const DebugAction& actionDebug) {
    SendRequest(
        action,
        _PACKET_REQUEST_BATTLE_CONJURANT_OPTION_BUY{.nType = type, .nSlots = slots, .nGroup = group, .nGrade = grade},
        actionDebug);
}

// The packet lists slots but has no field to tell locking from unlocking.
void PacketManager::Send_BattleConjurant_OptionLock(
    const ReplyListener<_PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_LOCK>& action, int32_t type,
    const SharedList<int32_t>& slots) {
    SendRequest(action, _PACKET_REQUEST_BATTLE_CONJURANT_OPTION_LOCK{.nType = type, .nSlots = slots});
}

} // namespace Network
