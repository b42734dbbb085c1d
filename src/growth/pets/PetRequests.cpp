// The pet window's requests and red dots, none of which needs the window.

#include "core/CoroutineAgent.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "flow/state/inventory/ItemNode.h"
#include "growth/pets/InterPet.h"
#include "growth/pets/PetDecks.h"
#include "growth/pets/UIPet.h"
#include "net/PacketManager.h"
#include "net/SocketMng.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/CompanionPackets.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "ui/StoreReply.h"
#include "ui/UIPlayerInfo.h"
#include "ui/popups/InterWait.h"

using namespace Zelqor::Packet;
using Network::Packets;
using Zelqor::Struct::_USER_DATA;
namespace Items = Zelqor::Extensions_Struct;

namespace {

// The tab follows after a dot, as in InterPet.BadgeCheckInven.1041, and reaches BadgeCheckInven as
// an argument.
constexpr std::string_view kInvenKey = "InterPet.BadgeCheckInven";
constexpr std::string_view kEmptySlotKey = "UIPet.BadgeCheckEmptySlot.0";

_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

// The preset is stored ahead of the summoning and the badge check, as both work from the active
// deck.
void StorePreset(const _PACKET_RESPONSE_PETPRESET_CHANGE& reply) {
    // Only 0 to 2 name a deck. Any other number leaves the stored preset alone, but the steps
    // below still run.
    if (reply.nPetPreset >= 0 && reply.nPetPreset < PetDecks::kDecks)
        Player().nPetPreset = reply.nPetPreset;
    GameData::Inst()->UpdateAbility(reply);
    PetDecks::SummonActiveDeck();
    BadgeManager::InstanceCheck(kEmptySlotKey);
}

// nDeck is the number that the request was made with. Abilities and summoned pets are brought up
// to date even when no deck was written.
void StoreDeck(const _PACKET_RESPONSE_EQUIP_PET& reply, int32_t nDeck) {
    // A deck that the reply lacks, or that the record has no place for, writes nothing.
    if (const auto deck = reply.PetDeck.At(nDeck))
        Player().PetDeck.TrySet(nDeck, deck);
    GameData::Inst()->UpdateAbility(reply);
    PetDecks::SummonActiveDeck();
}

bool DeservesAttention(const ItemNode& node) {
    return Items::IsValid(node.itemData) && TableHelper::isRedDot(node.itemData);
}

} // namespace

// The requests

void InterPet::Send_InventoryInfo(Callback<int32_t> response) {
    if (!Network::SocketMng::IsConnectionUp()) {
        // Offline, the caller still gets its answer, with no flags and a frame later, so it is not
        // called back from within its own call.
        CoroutineAgent::OnNextFrameRoutine([response] { response(0); });
        return;
    }
    const auto listener = HandleReply([response](const _PACKET_RESPONSE_INVENTORY_INFO& reply) {
        // A refusal also ends in response, with 0, so a caller cannot tell it from a reply that
        // changed nothing.
        int32_t changed = 0;
        if (reply.nReturnCode > 0)
            changed = PetDecks::StoreInventory(reply);
        else
            UIPlayerInfo::ErrorSign(1);
        response(changed);
    });
    // The reply to the refresh on its way, ours or the bag's, is the one that this asks for.
    if (Packets().IsAwaiting<_PACKET_REQUEST_INVENTORY_INFO>())
        Packets().AddEventOnce<_PACKET_RESPONSE_INVENTORY_INFO>(listener);
    else
        Packets().Send_InventoryInfo(listener);
}

bool UIPet::Send_PetPreset(int32_t nDeck, Callback<> response, Callback<> refused) {
    // On false neither callback runs; the caller has to deal with that itself.
    if (Packets().IsAwaiting<_PACKET_REQUEST_PETPRESET_CHANGE>())
        return false;
    const auto answered = [response, refused](bool succeeded) { succeeded ? response() : refused(); };
    Packets().Send_PetPreset(StoreReply(&StorePreset, answered), nDeck);
    return true;
}

bool UIPet::Send_PetEquip(int32_t nDeck, const SharedList<int32_t>& nPets, Callback<bool> response) {
    // This check comes before the waiting display goes up, because without a request there would
    // be no answer to take it down.
    if (Packets().IsAwaiting<_PACKET_REQUEST_EQUIP_PET>())
        return false;
    InterWait::Show(true);
    const auto store = [nDeck](const _PACKET_RESPONSE_EQUIP_PET& reply) { StoreDeck(reply, nDeck); };
    Packets().Send_PetEquip(StoreReply(store,
                                       [response](bool succeeded) {
                                           // The display goes down before the caller is told, on
                                           // success and refusal alike.
                                           InterWait::Show(false);
                                           response(succeeded);
                                       }),
                            nDeck, nPets);
    return true;
}

// The red dots

bool InterPet::BadgeCheckInven(const BadgeManager::Arguments& arguments) {
    if (!TableHelper::CheckCondition(PetDecks::kPetsOpen))
        return false;
    bool found = false;
    // The search ends with the first tab that has a hit. Arguments that are no integers are passed
    // over, and without arguments the result is false.
    for (size_t i = 0; i < arguments.size() && !found; ++i)
        if (const std::optional<int32_t> tabType = BadgeManager::IntArgument(arguments, i))
            InventoryData::GetItemNode(*tabType, [&](const auto& node) { found = found || DeservesAttention(*node); });
    return found;
}

void InterPet::BadgeAllCheck(int32_t type) {
    // Type 0 stands for all pet tabs; any other type checks its own key only, so 1042 leaves 1041
    // and 1043 as they are.
    if (type != 0)
        return BadgeManager::InstanceCheck(Format("{0}.{1}", kInvenKey, type));
    for (const int32_t tab : PetDecks::kPetTabs)
        BadgeManager::InstanceCheck(Format("{0}.{1}", kInvenKey, tab));
}
