/*
 * Shows what the player wears of one accessory kind and turns taps on the row and the preset
 * toggles into requests. CurrentDeck reads the kind's request type, preset number and places from
 * the player's record, and the row, the unequip buttons and the red dot all start from it. A
 * change travels through one of the two Send functions, which store the reply in that record; the
 * callback from AfterChange then redraws from the record, so it relies on the reply having been
 * stored first.
 */
#include "inventory/pages/UIInventoryAccessory.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "flow/state/GameData.h"
#include "inventory/InterInventory.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/slots/ItemSlot.h"
#include "inventory/slots/ItemSlotRowScroller.h"
#include "inventory/slots/ItemSlotThin.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/AccessoryPackets.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/StoreReply.h"
#include "ui/popups/InterWait.h"

DEFINE_TYPE(UIInventoryAccessory);

using namespace Zelqor::Enum;
using namespace Zelqor::Packet;
namespace Items = Zelqor::Extensions_Struct;

namespace {

// The condition that must hold before the red dot is considered at all.
constexpr uint32_t kAccessoriesOpen = 10001;
// AfterChange adds a dot and the equip slot to this, so that the check concerns one kind.
constexpr std::string_view kEmptySlotKey = "UIInventoryAccessory.BadgeCheckEmptySlot";
// Dividing an accessory's id by this gives its equip slot: for a slot 7 the ids would run from
// 70000 to 79999.
constexpr int32_t kAccessoriesPerKind = 10000;

Zelqor::Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

/// The special mark for a star that can be enchanted, and the lock of a miracle grade that is not open yet.
void DrawAccessory(const Ref<ItemSlot>& slot) {
    GameUtils::SetActive(slot->goIsSomething, slot->bStarEnchant);
    if (!slot->tbl || slot->tbl->dwGradeMain != ITEMGRADE_MIRACLE || slot->tbl->IsEnableGrade() || !slot->notExist)
        return;
    const Ref<SceneObject> cover = slot->notExist->Object();
    // The lock is looked for as the cover's only child; a cover with none or with several is left
    // as it is.
    if (cover->ChildCount() == 1)
        cover->Child(0)->SetActive(true);
}

// The kind comes from the request, whose sender captured it. Any other type changes no preset, but
// the abilities are updated all the same.
void StorePreset(const _PACKET_RESPONSE_ACCPRESET_CHANGE& reply, int32_t nType) {
    if (nType == ACCDECKSLOT_NEKLACE)
        Player().nNeklacePreset = reply.nAccPreset;
    else if (nType == ACCDECKSLOT_RING)
        Player().nRingPreset = reply.nAccPreset;
    else if (nType == ACCDECKSLOT_COMB)
        Player().nCombPreset = reply.nAccPreset;
    GameData::Inst()->UpdateAbility(reply);
}

// The reply has a field for each of the three kinds, and only the one that was asked for is taken
// over.
void StoreDeck(const _PACKET_RESPONSE_EQUIP_ACC& reply, int32_t nType) {
    if (nType == ACCDECKSLOT_NEKLACE)
        StoreIfSent(Player().NeklaceDeck, reply.NeklaceDeck);
    else if (nType == ACCDECKSLOT_RING)
        StoreIfSent(Player().RingDeck, reply.RingDeck);
    else if (nType == ACCDECKSLOT_COMB)
        StoreIfSent(Player().CombDeck, reply.CombDeck);
    GameData::Inst()->UpdateAbility(reply);
}

} // namespace

// The places are cloned so that OnUnequip can edit them while the player's record stays as it is
// until the reply. The default result has type 0, which is also the comb's, so callers must test
// `places` and not `nType` to learn whether there is a deck.
UIInventoryAccessory::Deck UIInventoryAccessory::CurrentDeck(int32_t equipType) {
    const auto copy = [](const auto& deck) { return deck ? deck->Clone() : SharedList<int32_t>(); };
    const Items::User& player = GameData::Inst()->UserData();
    switch (equipType) {
    case EQUIPSLOT_COMB1: return {ACCDECKSLOT_COMB, player->nCombPreset, copy(Items::CurrentCombDeck(player))};
    case EQUIPSLOT_RING1: return {ACCDECKSLOT_RING, player->nRingPreset, copy(Items::CurrentRingDeck(player))};
    case EQUIPSLOT_NEKLACE1:
        return {ACCDECKSLOT_NEKLACE, player->nNeklacePreset, copy(Items::CurrentNeklaceDeck(player))};
    default: return {};
    }
}

// The page

void UIInventoryAccessory::OnCreate() {
    // This assignment has to come before the base's OnCreate, which adds its own handler to the
    // same callback. The other way round it would replace that handler, and a tap on a worn item
    // would no longer point out its place in the row.
    inventory->onSelectClicked = [page = Ref(this)](const Shared<ItemNode>& node, bool /*selected*/) {
        page->onSelectItem(node ? node->tbl : nullptr, node ? node->itemData : nullptr);
    };
    UIInventoryBase::OnCreate();
    // Added to the base's draw handler, which shows the new mark, and not put in its place.
    inventory->GetScroller()->onDrawData += &DrawAccessory;
    // Each button captures its place by value, since the loop's counter is gone by the time of a
    // tap.
    for (size_t place = 0; place < equipSlots.size(); ++place)
        equipSlots[place]->onButton = [page = Ref(this), place](auto&&) {
            page->OnUnequip(static_cast<int32_t>(place));
        };
}

// This page's OnStart is empty, unlike the base's, so the row is filled here, each time the page
// is enabled.
void UIInventoryAccessory::OnEnable() {
    UpdateEquip();
}

void UIInventoryAccessory::UpdateData(bool bUpdateEquip, bool bInventory) {
    if (bUpdateEquip)
        UpdateEquip();
    if (bInventory)
        inventory->ReloadTab(Inventory2::kKeepPosition);
}

// The base calls this virtual when the grid's tab changes, so going from rings to combs swaps the
// row as well. Overriding it means that UpdateEquipList plays no part on this page.
void UIInventoryAccessory::UpdateEquip() {
    UpdateEquip(inventory->ItemType(), inventory->EquipType());
}

void UIInventoryAccessory::UpdateEquip(int32_t /*itemType*/, int32_t equipType) {
    const Deck deck = CurrentDeck(equipType);
    // Set silently, because a toggle that reported the change would come back through
    // OnEquipSetTab as a new request.
    for (size_t preset = 0; preset < equipSetTabs.size(); ++preset)
        equipSetTabs[preset]->SetIsOnSilently(static_cast<int32_t>(preset) == deck.preset);
    if (!deck.places)
        return;
    for (size_t place = 0; place < equipSlots.size(); ++place) {
        ItemSlotThin& slot = *equipSlots[place];
        // Cleared before the id is looked at, so a place whose id is 0 or is not among the
        // player's accessories ends up empty, with its button hidden.
        slot.Clear();
        GameUtils::SetActive(slot.button, false);
        // A short preset has empty places at its end.
        const int32_t id = deck.places.At(static_cast<int32_t>(place));
        const Items::Item worn = id != 0 ? Items::Find(Player().AccData, id) : nullptr;
        if (!worn)
            continue;
        slot.SetTable(id, 0);
        slot.SetItemData(worn);
        // The row shows what is worn, not how many there are.
        Controls::SetText(slot.textCount, "");
        GameUtils::SetActive(slot.button, true);
    }
    // Marks no more empty places than there are accessories to fill them: with two empty places
    // and one unworn accessory, only the first place gets the mark.
    int32_t equipable = CountEquipableItem(equipType);
    for (const Ref<ItemSlotThin>& slot : equipSlots) {
        if (equipable <= 0)
            break;
        if (slot->itemID == 0) {
            GameUtils::SetActive(slot->goNew, true);
            --equipable;
        }
    }
}

int32_t UIInventoryAccessory::CountEquipableItem(int32_t slot) {
    const Items::User& player = GameData::Inst()->UserData();
    // Null entries and entries with id 0 are skipped, and each other entry counts once. The
    // division picks the kind: 30012 / 10000 is 3, so that id would count for slot 3 only.
    return static_cast<int32_t>(std::ranges::count_if(player->AccData, [&](const Items::Item& item) {
        return item && item->nItemID != 0 && item->nItemID / kAccessoriesPerKind == slot &&
               !Items::IsEquip(player, item->nItemID, 0);
    }));
}

// Changing what is worn

Callback<> UIInventoryAccessory::AfterChange() {
    // The key is built now and not when the reply comes, as the grid may show another kind by then
    // and the check must be for the one that was changed.
    return [page = Ref(this), key = Format("{0}.{1}", kEmptySlotKey, inventory->EquipType())] {
        InterWait::Show(false);
        if (page)
            page->UpdateData(true, true);
        // The details window is looked up afresh, since it may have been closed in the meantime.
        if (const auto window = UGUIManager::GetOpened<InterInventory>())
            window->uiItemInfo->ResetData();
        BadgeManager::InstanceCheck(key);
    };
}

void UIInventoryAccessory::OnUnequip(int32_t index) {
    // The request replaces the preset whole, so all places are sent with one set to 0: places
    // 30001, 30005, 30007 and index 1 give 30001, 0, 30007. If the place cannot be set, nothing is
    // sent.
    const Deck deck = CurrentDeck(inventory->EquipType());
    if (!deck.places.TrySet(index, 0))
        return;
    InterWait::Show(true);
    Send_EquipAcc(deck.nType, deck.preset, deck.places, AfterChange());
}

void UIInventoryAccessory::OnEquipSetTab0(bool on) {
    // Switching presets turns one toggle off and another on. Only the one that goes on sends a
    // request, otherwise each switch would send two.
    if (on)
        OnEquipSetTab(0);
}

void UIInventoryAccessory::OnEquipSetTab1(bool on) {
    if (on)
        OnEquipSetTab(1);
}

void UIInventoryAccessory::OnEquipSetTab2(bool on) {
    if (on)
        OnEquipSetTab(2);
}

void UIInventoryAccessory::OnEquipSetTab(int32_t index) {
    const int32_t equipType = inventory->EquipType();
    // A slot that is neither ring nor necklace is treated as the comb's.
    const int32_t nType = equipType == EQUIPSLOT_RING1      ? ACCDECKSLOT_RING
                          : equipType == EQUIPSLOT_NEKLACE1 ? ACCDECKSLOT_NEKLACE
                                                            : ACCDECKSLOT_COMB;
    InterWait::Show(true);
    // A refusal puts the toggles back on the preset that is still the current one.
    Send_AccPresetChange(nType, index, AfterChange(), [page = Ref(this)] {
        if (page)
            page->UpdateEquip();
    });
}

void UIInventoryAccessory::Send_EquipAcc(int32_t nType, int32_t AccDeck, const SharedList<int32_t>& nEquipAcc,
                                         Callback<> response) {
    const auto store = [nType](const _PACKET_RESPONSE_EQUIP_ACC& reply) { StoreDeck(reply, nType); };
    Network::Packets().Send_EquipAcc(StoreReply(store, IfSucceeded(response)), nType, AccDeck, nEquipAcc);
}

void UIInventoryAccessory::Send_AccPresetChange(int32_t nType, int32_t nAccPreset, Callback<> response,
                                                Callback<> refused) {
    const auto store = [nType](const _PACKET_RESPONSE_ACCPRESET_CHANGE& reply) { StorePreset(reply, nType); };
    const auto answered = [response, refused](bool succeeded) { succeeded ? response() : refused(); };
    Network::Packets().Send_AccPresetChange(StoreReply(store, answered), nType, nAccPreset);
}

// The red dot

bool UIInventoryAccessory::BadgeCheckEmptySlot(const BadgeManager::Arguments& arguments) {
    if (!TableHelper::CheckCondition(kAccessoriesOpen))
        return false;
    // The first argument that reads as a number is the equip slot and decides the result; those
    // after it are ignored. Without a number there is no dot.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::optional<int32_t> slot = BadgeManager::IntArgument(arguments, i);
        if (!slot)
            continue;
        const Deck deck = CurrentDeck(*slot);
        // Both halves are needed: places 30001, 0 give no dot while the player has no other
        // accessory of the kind to put there.
        return deck.places && deck.places.Contains(0) && CountEquipableItem(*slot) != 0;
    }
    return false;
}
