#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"
#include "ui/badges/BadgeManager.h"

class Inventory2;
class ItemNode;
class ItemSlotThin;

/// The pet window's list of pets, with the five places of the active deck above it. A place that the owned pets could
/// fill is marked as new.
class UIPet : public Component {
public:
    /// `bUpdateEquip` redraws the deck's places, `bInventory` reloads the list where it stands.
    void UpdateData(bool bUpdateEquip, bool bInventory);
    void UpdateEquip();
    /// Takes the pet out of that place of the active deck at once, and tells the server.
    void OnUnequip(int32_t index);

    /// The owned items of an equip slot family (pets: 10) that are no soul stones and that the active deck lacks.
    static int32_t CountEquipableItem(int32_t slot);

    /// Makes a deck the active one. `response` hears of a success, `refused` of a refusal. False when a change is on
    /// its way already, and nothing went out.
    static bool Send_PetPreset(int32_t nDeck, Callback<> response, Callback<> refused = {});
    /// Replaces a deck whole, behind the wait overlay. `response` hears of any reply. False when an equip is on its way
    /// already, and nothing went out.
    static bool Send_PetEquip(int32_t nDeck, const SharedList<int32_t>& nPets, Callback<bool> response);

    /// Whether the active deck has an empty place and a pet to fill it with.
    static bool BadgeCheckEmptySlot(const BadgeManager::Arguments& arguments);

    /// Both are null when an empty place was tapped.
    Callback<Shared<_TABLE_ITEM>, Shared<Zelqor::Struct::_ITEM_DATA>> onSelectItem;

    Ref<Inventory2> inventory;

private:
    void OnCreate() override;
    void OnStart() override { UpdateEquip(); }
    void HighlightPlaced(const Shared<ItemNode>& node, bool selected) const;
    void OnUnequipped(bool succeeded);

    /// The places of the active deck.
    std::vector<Ref<ItemSlotThin>> equipSlots;
    /// One for each place: a pet that the player owns could fill it.
    std::vector<Ref<SceneObject>> goNews;

    REFLECT(UIPet, Component, FIELDS(inventory, equipSlots, goNews), OPERATIONS(OnUnequip, BadgeCheckEmptySlot));
};
