#include "growth/pets/UIPet.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/ItemNode.h"
#include "growth/pets/InterPet.h"
#include "growth/pets/PetDecks.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/slots/ItemSlot.h"
#include "inventory/slots/ItemSlotRowScroller.h"
#include "inventory/slots/ItemSlotThin.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/CompanionPackets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/hints/InterWhy.h"
#include "ui/panels/UGUIManager.h"

DEFINE_TYPE(UIPet);

namespace Items = Zelqor::Extensions_Struct;

namespace {

constexpr std::string_view kEmptySlotKey = "UIPet.BadgeCheckEmptySlot.0";

/// The second mark says that a star can be enchanted, the first that the pet is new or can be made better.
void DrawPet(const Ref<ItemSlot>& slot) {
    GameUtils::SetActive(slot->goIsSomething, slot->bStarEnchant);
    GameUtils::SetActive(slot->goNew, slot->bNew || slot->bBetter || slot->bOption || slot->bStarGradeUp);
}

} // namespace

void UIPet::OnCreate() {
    inventory->onSelectClicked = [page = Ref(this)](const Shared<ItemNode>& node, bool /*selected*/) {
        page->onSelectItem(node ? node->tbl : nullptr, node ? node->itemData : nullptr);
    };
    inventory->onChangeTabCondition = [page = Ref(this)](auto&&) { page->UpdateEquip(); };
    inventory->onSelectCondition = [](auto&&...) { return true; };
    inventory->onSelectClicked += Bind(this, &UIPet::HighlightPlaced);
    inventory->GetScroller()->onDrawData += &DrawPet;
    for (const Ref<ItemSlotThin>& slot : equipSlots)
        slot->Clear();
    for (size_t place = 0; place < equipSlots.size(); ++place)
        equipSlots[place]->onButton = [page = Ref(this), place](auto&&) {
            page->OnUnequip(static_cast<int32_t>(place));
        };
}

/// A pet of the deck that is picked in the list lights up its place for a moment.
void UIPet::HighlightPlaced(const Shared<ItemNode>& node, bool /*selected*/) const {
    if (!node || !node->itemData)
        return;
    const auto placed = std::ranges::find_if(equipSlots, [&](const Ref<ItemSlotThin>& slot) {
        return slot->itemID == node->itemData->nItemID && slot->slotID == node->itemData->nSlotID;
    });
    if (placed != equipSlots.end())
        InterWhy::Show((*placed)->Object());
}

void UIPet::UpdateData(bool bUpdateEquip, bool bInventory) {
    if (bUpdateEquip)
        UpdateEquip();
    if (bInventory)
        inventory->ReloadTab(Inventory2::kKeepPosition);
}

void UIPet::UpdateEquip() {
    const Items::User& player = GameData::Inst()->UserData();
    const SharedList<int32_t> deck = PetDecks::CopyActiveDeck();
    for (size_t place = 0; place < equipSlots.size(); ++place) {
        ItemSlotThin& slot = *equipSlots[place];
        slot.Clear();
        GameUtils::SetActive(slot.button, false);
        GameUtils::SetActive(slot.goNew, false);
        if (place < goNews.size())
            GameUtils::SetActive(goNews[place], false);
        // A pet that the player no longer owns leaves its place empty.
        const int32_t id = deck.At(static_cast<int32_t>(place));
        const Items::Item pet = id != 0 ? Items::Find(player->ItemData, id) : nullptr;
        if (!pet)
            continue;
        slot.SetTable(id, 0);
        slot.SetItemData(pet);
        slot.slotID = pet->nSlotID;
        // The place shows who is in it, not how many there are.
        Controls::SetText(slot.textCount, "");
        GameUtils::SetActive(slot.button, true);
    }
    int32_t equipable = CountEquipableItem(Zelqor::Enum::EQUIPSLOT_PET);
    for (size_t place = 0; place < equipSlots.size() && place < goNews.size() && equipable > 0; ++place) {
        if (equipSlots[place]->itemID == 0) {
            GameUtils::SetActive(goNews[place], true);
            --equipable;
        }
    }
}

int32_t UIPet::CountEquipableItem(int32_t slot) {
    return PetDecks::CountEquipable(slot);
}

void UIPet::OnUnequip(int32_t index) {
    const Items::User& player = GameData::Inst()->UserData();
    const auto deck = Items::CurrentPetDeck(player);
    // With an equip on its way nothing would go out, and the place would be emptied for nothing.
    if (!deck || !deck->nEquipPet || deck->nEquipPet.At(index) == 0 ||
        Network::Packets().IsAwaiting<Zelqor::Packet::_PACKET_REQUEST_EQUIP_PET>())
        return;
    // The place stays empty in the client even if the server refuses, until the next refresh.
    deck->nEquipPet.TrySet(index, 0);
    Send_PetEquip(player->nPetPreset, deck->Clone(), Bind(this, &UIPet::OnUnequipped));
}

void UIPet::OnUnequipped(bool /*succeeded*/) {
    UpdateData(true, true);
    if (const auto window = UGUIManager::GetOpened<InterPet>())
        window->uiItemInfo->ResetData();
    BadgeManager::InstanceCheck(kEmptySlotKey);
}

bool UIPet::BadgeCheckEmptySlot(const BadgeManager::Arguments& /*arguments*/) {
    if (!TableHelper::CheckCondition(PetDecks::kPetsOpen))
        return false;
    if (const auto window = UGUIManager::GetOpened<InterPet>())
        window->UpdateEquip();
    const SharedList<int32_t> deck = PetDecks::CopyActiveDeck();
    return deck.Contains(0) && CountEquipableItem(Zelqor::Enum::EQUIPSLOT_PET) > 0;
}
