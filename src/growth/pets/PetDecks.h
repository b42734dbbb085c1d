#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"

#include <array>

/// What the pet window, its red dots and the battle read of the player's pets and their decks.
///
/// A pet is owned under its base id, 101000 + n; its soul stone is 100000 + n. There are three decks of five places,
/// one of them the active deck, and only its pets fight.
namespace PetDecks {

inline constexpr int32_t kPlaces = 5;
inline constexpr int32_t kDecks = 3;
/// The tabs of the pets, one for each family.
inline constexpr std::array<int32_t, 3> kPetTabs{1041, 1042, 1043};
/// The pets are open to the player from this condition on.
inline constexpr uint32_t kPetsOpen = 30001;

/// A copy of the active deck, free to be changed; absent when the player has none.
SharedList<int32_t> CopyActiveDeck();
/// The owned items of the equip slot family (10 for pets, as in id / 10000) that are no soul stones and that the
/// active deck does not hold.
int32_t CountEquipable(int32_t slot);
/// Has the battle's pets follow the active deck, in the next frame.
void SummonActiveDeck();

/// What StoreInventory() took over.
enum Changed : int32_t {
    kDecksChanged = 0x10,
    kTotalEnchantChanged = 0x100,
    kSummonExpChanged = 0x200,
    kSummonLevChanged = 0x400,
};
/// Takes the pets, the decks, the enchant totals, the summoning level and the slates of a refresh into the player
/// record, and gives the Changed flags. A member that the reply leaves out keeps the stored one, and of an array of
/// another length only the entries that both have are written.
int32_t StoreInventory(const Zelqor::Packet::_PACKET_RESPONSE_INVENTORY_INFO& reply);

} // namespace PetDecks
