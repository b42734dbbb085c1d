/*
 * Opens the pet window in two stages and keeps its deck tabs in line with the player's data.
 * OnOpen() asks for fresh data, and ShowOpened() shows the window when the reply arrives or the
 * wait ends, whichever is first. A chosen deck goes out as a request, and UpdateEquip() afterwards
 * sets the tabs from the deck that is really active.
 */
#include "growth/pets/InterPet.h"

#include "battle/hud/InterInGame.h"
#include "engine/widgets/controls/Toggle.h"
#include "flow/state/GameData.h"
#include "growth/pets/UIPet.h"
#include "growth/pets/UIPetSoul.h"
#include "inventory/details/UIItemInfo.h"
#include "protocol/state/player/UserData.h"
#include "ui/popups/InterWait.h"

DEFINE_TYPE(InterPet);

namespace {

enum List : int32_t { kPets = 0, kSouls = 1 };

int32_t ActivePreset() {
    return GameData::Inst()->UserData()->nPetPreset;
}

} // namespace

void InterPet::OnCreate() {
    uiItemInfo->Init();
    uiInventoryPet->Object()->SetActive(false);
    uiInventoryPetSoul->Object()->SetActive(false);
    uiInventoryPet->onSelectItem = Bind(uiItemInfo, &UIItemInfo::SetItemData);
    uiInventoryPetSoul->onSelectItem = Bind(uiItemInfo, &UIItemInfo::SetItemData);
    equipSetTab = ActivePreset();
    for (size_t deck = 0; deck < equipSetTabs.size(); ++deck)
        equipSetTabs[deck]->SetIsOnSilently(static_cast<int32_t>(deck) == equipSetTab);
}

void InterPet::OnDisable() {
    // With the tabs off, switching the pets tab on in ShowOpened() is a change again at the next
    // opening.
    for (const Ref<Toggle>& toggle : tabs)
        toggle->SetIsOn(false);
}

// Opening and closing

void InterPet::OnOpen() {
    InterInGame::SetMainToggle(InterInGame::kPet, true);
    opening = true;
    // Should the refresh not come back, the window opens on what the client has once the overlay gives up.
    InterWait::Show(true, false, InterWait::kDefaultTime, Bind(this, &InterPet::ShowOpened));
    Send_InventoryInfo([window = Ref(this)](int32_t /*changed*/) {
        InterWait::Show(false);
        if (window)
            window->ShowOpened();
    });
}

void InterPet::ShowOpened() {
    // Closed meanwhile by the hub's toggle, or opened already.
    if (!opening)
        return;
    // Cleared before anything is shown, so the later of the reply and the time-out returns above.
    opening = false;
    InterBase::OnOpen();
    uiItemInfo->SetItemData(nullptr, nullptr);
    tabs[kPets]->SetIsOn(true);
    UpdateEquip();
    BadgeAllCheck(0);
}

void InterPet::OnClose() {
    // A reply that arrives after closing then finds nothing to open.
    opening = false;
    InterBase::OnClose();
    InterInGame::SetMainToggle(InterInGame::kPet, false);
}

// The lists

void InterPet::OnTab0(bool on) {
    if (on)
        OnTab(kPets);
}

void InterPet::OnTab1(bool on) {
    if (on)
        OnTab(kSouls);
}

void InterPet::OnTab(int32_t index) {
    tab = index;
}

void InterPet::UpdateInventory() {
    if (tab == kSouls)
        uiInventoryPetSoul->UpdateData();
}

// The decks

void InterPet::OnEquipSetTab0(bool on) {
    if (on)
        OnEquipSetTab(0);
}

void InterPet::OnEquipSetTab1(bool on) {
    if (on)
        OnEquipSetTab(1);
}

void InterPet::OnEquipSetTab2(bool on) {
    if (on)
        OnEquipSetTab(2);
}

// With deck 0 active, choosing 2 sets `equipSetTab` to 2 while the request is out; if it cannot be
// sent, UpdateEquip() puts it back to 0.
void InterPet::OnEquipSetTab(int32_t index) {
    equipSetTab = index;
    // With a change on its way already, the tabs go back to the deck that is active.
    if (!UIPet::Send_PetPreset(index, Bind(this, &InterPet::OnPresetChanged), Bind(this, &InterPet::UpdateEquip)))
        UpdateEquip();
}

void InterPet::OnPresetChanged() {
    uiInventoryPet->UpdateData(false, true);
    UpdateEquip();
    // The details follow too, since their equip and unequip buttons act on the active deck.
    uiItemInfo->ResetData();
}

void InterPet::UpdateEquip() {
    equipSetTab = ActivePreset();
    // Silently, because a reported switch would ask the server for the deck again.
    for (size_t deck = 0; deck < equipSetTabs.size(); ++deck)
        equipSetTabs[deck]->SetIsOnSilently(static_cast<int32_t>(deck) == equipSetTab);
    uiInventoryPet->UpdateEquip();
}

void InterPet::UpdateData() {
    OnEquipSetTab(equipSetTab);
}
