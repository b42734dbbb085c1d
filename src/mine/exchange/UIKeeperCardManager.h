#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"

#include <vector>

class AbilityScroll;
class Button;
class Inventory2;
class ItemNode;
class ItemSlot;
class Text;
class Toggle;
class UICombineKeeperCard;
class UIItemFigureEnchnat;
class UIItemOption;

/// The guardian cards: the eight types' equipped cards, the owned ones in a grid, and what a selected card can do.
class UIKeeperCardManager : public Component {
public:
    static constexpr int32_t kCardPlaces = 400;

    /// Puts the card into position `nEquipSlot` of type `nType`, or with slot id 0 empties it. `response` hears a
    /// success only; a refusal is counted.
    static void Send_GuardiancardEquip(int32_t nSlotID, int32_t nType, int32_t nEquipSlot, Callback<> response);

    /// The equipped row and the selection; the grid's tab; the count of cards.
    void UpdateData(bool bUpdateEquip, bool bInventory, bool bSlotCount);
    void UpdateEquip(int32_t itemType, int32_t equipType);
    /// Both null clears the selection.
    void SetSelectItemData(const Shared<_TABLE_ITEM>& tbl, const Shared<Zelqor::Struct::_ITEM_DATA>& itemData);

    void OnEquip();
    /// -1 stands for the selected card's position.
    void OnUnequip(int32_t index);
    void OnEnchnat();
    void OnOption();
    void OnMix();
    void OnHelp();
    void OnCreateNFT();
    void RunCreateNFT();

    const Shared<ItemNode>& SelectedNode() const { return selectItem; }

private:
    void OnCreate() override;
    void OnSelect(const Shared<ItemNode>& node);
    Shared<Zelqor::Struct::_ITEM_DATA> SelectedCard() const;
    Shared<_TABLE_ITEM> SelectedRow() const;
    void RedrawSelection();
    void ReportSeen(const Shared<_TABLE_ITEM>& tbl, const Shared<Zelqor::Struct::_ITEM_DATA>& itemData);
    template <class Window>
    Ref<Window> LoadWindow(Ref<Window>& kept, std::string_view path);

    std::vector<Ref<Toggle>> tabs;
    std::vector<Ref<SceneObject>> groups;
    std::vector<Ref<ItemSlot>> equipSlots;
    Ref<SceneObject> goSelectData;
    Ref<ItemSlot> itemSlot;
    Ref<Text> textEnchant;
    Ref<Text> textGrade;
    Ref<AbilityScroll> abilityScroll;
    Ref<Inventory2> inventory;
    Ref<Text> textSlotCount;
    Ref<Button> btnEquip;
    Ref<Button> btnUnequip;
    Ref<Button> btnEnchnat;
    Ref<Button> btnOption;
    Ref<Button> btnMix;
    Shared<ItemNode> selectItem;
    // Loaded under the exchange window on first use.
    Ref<UIItemFigureEnchnat> uiItemFigureEnchnat;
    Ref<UIItemOption> uiItemOption;
    Ref<UICombineKeeperCard> uiCombineKeeperCard;

    REFLECT(UIKeeperCardManager, Component,
            FIELDS(groups, equipSlots, goSelectData, itemSlot, textEnchant, textGrade, abilityScroll, inventory,
                   textSlotCount, btnEquip, btnUnequip, btnEnchnat, btnOption, btnMix),
            OPTIONAL_FIELDS(tabs), OPERATIONS(OnEquip, OnUnequip, OnEnchnat, OnOption, OnMix, OnHelp, OnCreateNFT));
};
