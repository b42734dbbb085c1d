#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"

class ItemInfoConjurant;
class ItemInfoEquip;
class ItemInfoFigure;
class ItemInfoMercenary;
class ItemInfoSlate;
class ItemInfoUse;
class ItemSlot;
class Slider;
class Text;

/// The panel beside an item grid: the selected item's picture and grade, and below them the details of its kind.
/// Showing an item tells the server that the player has seen it. In a template: `<UIItemInfo bind="uiItemInfo"/>`.
class UIItemInfo : public Component {
public:
    using Row = Shared<_TABLE_ITEM>;
    using Item = Shared<Zelqor::Struct::_ITEM_DATA>;

    /// For the owning window to call once, when it is created.
    void Init();
    /// Remembers the last item, for ResetData().
    void Clear();
    /// `item` is null for what the player does not own.
    virtual void SetItemData(Row tbl, Item item);
    /// Shows the same item as the player record has it now. Call it after changing the item.
    void ResetData();
    void UpdateCount();
    /// The bonus for all enchant levels of a slot together; hidden for anything but equipment and accessories.
    void UpdateAddAbility(int32_t ItemType, int32_t equipItemType);
    void OnHelp();

    Ref<ItemSlot> itemSlot;
    Ref<ItemInfoEquip> itemInfoEquip;
    Ref<ItemInfoUse> itemInfoUse;
    Ref<ItemInfoFigure> itemInfoFigure;
    Ref<ItemInfoMercenary> itemInfoMercenary;
    Ref<ItemInfoConjurant> itemInfoConjurant;
    Ref<ItemInfoSlate> itemInfoSlate;

    /// 0 while the panel is empty.
    uint32_t itemID = 0;
    Item itemData;
    Row tblItem;
    Shared<_TABLE_ITEM_ABILITY> tblItemAbility;

protected:
    void OnCreate() override;

    Ref<SceneObject> goSelectData;
    Ref<SceneObject> goUnselectData;
    /// The head, which the details of some kinds replace.
    Ref<SceneObject> goBaseInfo;
    /// For developers; hidden.
    Ref<Text> textID;
    Ref<Text> textEnchnat;
    Ref<Text> textGrade;
    /// Its parent shows with it.
    Ref<Text> textGradeSub;

    /// Tells the server of the item's red-dot mask when it differs from the record's.
    virtual void ReportSeen();

private:
    void DrawHead();
    void DrawSubGrade();
    void ShowDetails();
    void OnSeenReported(std::pair<int32_t, int32_t> key, int32_t equipSlot);
    const std::vector<int32_t>& Thresholds(int32_t equipItemType);

    Ref<SceneObject> goAdd;
    Ref<Slider> sliderAdd;
    Ref<Text> textAddTitle;
    Ref<Text> textAddAbility;
    Ref<Text> textAddLevel;
    Ref<Text> textAddPoint;
    /// By equip slot: 0, and then the enchant totals that reach level 1, 2 and so on.
    std::map<int32_t, std::vector<int32_t>> dicTypeExp;

    REFLECT(UIItemInfo, Component, FIELDS(goSelectData, goUnselectData, textID, itemSlot, itemInfoEquip),
            OPTIONAL_FIELDS(goBaseInfo, textEnchnat, textGrade, textGradeSub, itemInfoUse, itemInfoFigure,
                            itemInfoMercenary, itemInfoConjurant, itemInfoSlate, goAdd, sliderAdd, textAddTitle,
                            textAddAbility, textAddLevel, textAddPoint),
            OPERATIONS(OnHelp));
};
