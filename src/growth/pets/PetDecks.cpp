/*
 * Reads the pets and decks out of the player record that GameData holds, and merges server replies
 * into that same record. CopyActiveDeck, CountEquipable and SummonActiveDeck look the record up
 * afresh at each use, so they show whatever StoreInventory wrote last. StoreInventory goes through
 * a reply member by member, and its flags tell the caller which parts to redraw.
 */
#include "growth/pets/PetDecks.h"

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "core/CoroutineAgent.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "ui/StoreReply.h"

namespace Items = Zelqor::Extensions_Struct;
using Zelqor::Packet::_PACKET_RESPONSE_INVENTORY_INFO;
using Zelqor::Struct::_SLATE_DATA;
using Zelqor::Struct::_USER_DATA;

namespace {

constexpr int32_t kIdsPerFamily = 10000;
constexpr int32_t kSoulBase = 100000;
/// Soul stones lie below 101000, their pets from it on.
constexpr int32_t kFirstPet = 1000;
/// Fire to OnWater are written into the arrays that the player record has; OnEarth to OnDark are taken as sent.
constexpr size_t kSlateGroupsCopied = 9;
constexpr size_t kSlateGroupsSent = 14;

_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

/// Writes the entries that both lists have; with nothing stored yet, takes the sent list whole.
template <class T>
void CopyCommon(SharedList<T>& stored, const SharedList<T>& sent) {
    if (!sent)
        return;
    if (!stored) {
        stored = sent;
        return;
    }
    // With five entries stored and three sent, 0 to 2 are overwritten while 3 and 4 keep their old
    // values.
    for (int32_t i = 0; i < std::min(stored.Count(), sent.Count()); ++i)
        stored[i] = sent[i];
}

void StoreSlates(const Shared<_SLATE_DATA>& sent) {
    if (!sent)
        return;
    Shared<_SLATE_DATA>& stored = Player().SlateData;
    if (!stored) {
        stored = sent;
        return;
    }
    for (size_t group = 0; group < kSlateGroupsCopied; ++group)
        CopyCommon(stored->data[group], sent->data[group]);
    for (size_t group = kSlateGroupsCopied; group < kSlateGroupsSent; ++group)
        StoreIfSent(stored->data[group], sent->data[group]);
}

} // namespace

namespace PetDecks {

SharedList<int32_t> CopyActiveDeck() {
    const auto deck = Items::CurrentPetDeck(GameData::Inst()->UserData());
    // The clone keeps a caller's edits out of the player record; a deck without a list of pets
    // counts as no deck.
    return deck && deck->nEquipPet ? deck->Clone() : SharedList<int32_t>();
}

int32_t CountEquipable(int32_t slot) {
    const Items::User& player = GameData::Inst()->UserData();
    return static_cast<int32_t>(std::ranges::count_if(player->ItemData, [&](const Items::Item& item) {
        // For slot 10, pet 101005 passes: 101005 / 10000 is 10, and 101005 - 100000 is 1005. Soul
        // stone 100005 is of family 10 too, but its remainder of 5 is below 1000.
        return item && item->nItemID / kIdsPerFamily == slot && item->nItemID - kSoulBase >= kFirstPet &&
               !Items::IsEquipPet(player, item->nItemID);
    }));
}

void SummonActiveDeck() {
    CoroutineAgent::OnNextFrameRoutine([] {
        // Deck and hero are looked up inside the routine, so a deck stored later in this frame
        // still counts. Without either of them nothing is summoned.
        const auto deck = Items::CurrentPetDeck(GameData::Inst()->UserData());
        const Ref<EntityMyself> hero = EntityManager::FindMyself();
        if (deck && hero)
            EntityManager::instance()->SummonPet(deck->nEquipPet, hero);
    });
}

int32_t StoreInventory(const _PACKET_RESPONSE_INVENTORY_INFO& reply) {
    _USER_DATA& player = Player();
    int32_t changed = 0;
    if (reply.ItemData) {
        Items::Copy(player.ItemData, reply.ItemData);
        // The inventory's own data is rebuilt only after the copy, since it would otherwise miss
        // the new items. Items set no flag.
        InventoryData::UpdateItemData();
    }
    if (reply.PetDeck) {
        if (player.PetDeck.empty()) {
            player.PetDeck = reply.PetDeck;
            changed |= kDecksChanged;
        }
        // A deck that the reply holds as null is not one that it sent.
        for (int32_t deck = 0; deck < std::min(player.PetDeck.Count(), reply.PetDeck.Count()); ++deck) {
            if (reply.PetDeck[deck]) {
                player.PetDeck[deck] = reply.PetDeck[deck];
                changed |= kDecksChanged;
            }
        }
    }
    // A list that was sent replaces the stored one whole, whatever its length, and raises its flag
    // even if the values are equal.
    const auto take = [&](SharedList<int32_t>& stored, const SharedList<int32_t>& sent, int32_t flag) {
        if (sent) {
            stored = sent;
            changed |= flag;
        }
    };
    take(player.nTotalEnchant, reply.nTotalEnchant, kTotalEnchantChanged);
    take(player.nSummonExp, reply.nSummonExp, kSummonExpChanged);
    take(player.nSummonLev, reply.nSummonLev, kSummonLevChanged);
    StoreSlates(reply.SlateData);
    // The flags add up: decks and summoning level together give 0x10 | 0x400 = 0x410. Items and
    // slates leave no trace here.
    return changed;
}

} // namespace PetDecks
