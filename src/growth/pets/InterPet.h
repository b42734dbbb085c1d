#pragma once

#include "protocol/Forward.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

class Toggle;
class UIItemInfo;
class UIPet;
class UIPetSoul;

/// The pet window: the owned pets and soul stones in two lists, the five places of the active deck, the three decks to
/// choose from and the details of the selected item. The pets that fight are always those of the active deck.
///
/// Its requests and red dots are static, for the battle and the star windows to use without the window.
class InterPet : public InterBase {
public:
    /// Fetches the player's items first, and then opens.
    void OnOpen() override;
    void OnClose() override;

    void OnTab0(bool on);
    void OnTab1(bool on);
    /// Records which list is shown: 0 pets, 1 soul stones.
    void OnTab(int32_t index);
    void OnEquipSetTab0(bool on);
    void OnEquipSetTab1(bool on);
    void OnEquipSetTab2(bool on);
    /// Makes that deck the active one.
    void OnEquipSetTab(int32_t index);

    /// Redraws the deck's places and puts the deck tabs on the active deck, silently.
    void UpdateEquip();
    /// Asks for the deck that was chosen last once more, which redraws all that hangs on it.
    void UpdateData();
    /// Reloads the soul stones, if they are shown.
    void UpdateInventory();

    /// Takes the pets, the decks, the enchant totals, the summoning level and the slates from the server, and then
    /// tells `response` what changed (PetDecks::Changed flags, 0 after a refusal). With a refresh under way, its reply
    /// answers this one too. Without a connection nothing goes out and `response` hears 0 in the next frame.
    static void Send_InventoryInfo(Callback<int32_t> response = {});

    /// Has the red dots of one pet tab asked again, or with 0 those of all three.
    static void BadgeAllCheck(int32_t type);
    /// The arguments are tab types; true when one of them holds an item that asks for attention.
    static bool BadgeCheckInven(const BadgeManager::Arguments& arguments);

    Ref<UIPet> uiInventoryPet;
    Ref<UIPetSoul> uiInventoryPetSoul;
    /// A UIItemInfoPet.
    Ref<UIItemInfo> uiItemInfo;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnPresetChanged();
    /// The rest of the opening, once the refresh has answered or the wait for it has ended.
    void ShowOpened();

    Ref<SceneObject> goBoard;
    /// 0 pets, 1 soul stones.
    std::vector<Ref<Toggle>> tabs;
    /// One for each deck.
    std::vector<Ref<Toggle>> equipSetTabs;
    int32_t tab = 0;
    /// The deck that the tabs show, which is the active one unless a change of it is on its way.
    int32_t equipSetTab = 0;
    /// Between OnOpen() and the refresh that it waits for.
    bool opening = false;

    REFLECT(InterPet, InterBase, FIELDS(goBoard, tabs, equipSetTabs, uiInventoryPet, uiInventoryPetSoul, uiItemInfo),
            OPERATIONS(OnTab0, OnTab1, OnTab, OnEquipSetTab0, OnEquipSetTab1, OnEquipSetTab2, BadgeCheckInven));
};
