#pragma once

#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"
#include "ui/lists/StepCellView.h"
#include "ui/panels/IClose.h"

class ItemFigureInfo;
class ItemSlot;
class ScrollView;
class StepScroller;
class Text;
class Toggle;

/// A collection of the book: its name, its slots of gold cards to register, what it gives once complete, and whether
/// it is a favourite.
class CollectionCellView : public StepCellView {
public:
    /// The cost mark of a slot without a card to register, and of one with.
    static constexpr Color colorEmpty{1, 1, 1, 0.5f};
    static constexpr Color colorExist{1, 1, 1, 1};

    /// Draws the collection's row.
    void SetTable(int32_t index, uint32_t tableID);
    /// Draws what the player has registered; null for nothing.
    void SetData(const Shared<Zelqor::Struct::_COLLECTION_DATA>& collectionData, bool bFavorite);
    /// Works the row's registered slots and candidates out again.
    void UpdateTableData();
    void Clear();
    void OnToggleFavorite(bool bToggle);
    /// For developers: marks the cell in the debug log.
    void OnLog();

    int32_t Index() const { return index; }
    uint32_t TableID() const { return tableID; }
    const Shared<_TABLE_ITEM_COLLECTION>& Table() const { return tbl; }
    const Shared<Zelqor::Struct::_COLLECTION_DATA>& CollectionData() const { return collectionData; }

    /// (row, collection id, on), for a change that the player made.
    Callback<int32_t, uint32_t, bool> onUpdateFavorite;
    std::vector<Ref<ItemSlot>> slots;

private:
    Ref<Text> textName;
    Ref<Text> textCount;
    Ref<SceneObject> goDone;
    std::vector<Ref<Text>> abilitys;
    Ref<Toggle> toggleFavorite;
    int32_t index = 0;
    uint32_t tableID = 0;
    Shared<_TABLE_ITEM_COLLECTION> tbl;
    Shared<Zelqor::Struct::_COLLECTION_DATA> collectionData;
    /// The favourite toggle's changes are the player's only while set.
    bool bNotify = false;

    REFLECT(CollectionCellView, StepCellView, FIELDS(textName, textCount, goDone, abilitys, toggleFavorite, slots),
            OPERATIONS(OnToggleFavorite, OnLog));
};

/// Picks one of the gold cards that fit a slot of a collection. A card of a high grade is shown, and asked about,
/// before it is taken.
class UISelectItem : public Component, public IClose {
public:
    using Item = Shared<Zelqor::Struct::_ITEM_DATA>;

    /// Shows the cards; an empty list shows nothing.
    void OnOpen(const SharedList<Item>& list);
    /// With a card shown, hides that alone.
    void OnClose() override;
    void OnSelectItem();
    /// Moves the mark to the card of (item id, slot id); item id 0 marks none.
    void UpdateSelect(std::pair<int32_t, int32_t> newSelect);

    std::pair<int32_t, int32_t> LastSelect() const { return lastSelect; }

    Callback<Item> onSelectDone;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnClickCell(const Ref<ItemSlot>& cell);
    void Finish(const Item& record);

    Ref<ScrollView> scrollRect;
    Ref<ItemSlot> baseItemSlot;
    Ref<Text> textNoContent;
    /// Shows a card before it is chosen.
    bool showSelectInfo = false;
    Ref<SceneObject> goSelectInfo;
    Ref<ItemFigureInfo> itemFigureInfo;
    std::map<std::pair<int32_t, int32_t>, Ref<ItemSlot>> candidates;
    std::pair<int32_t, int32_t> lastSelect{};

    REFLECT(UISelectItem, Component,
            FIELDS(scrollRect, baseItemSlot, textNoContent, showSelectInfo, goSelectInfo, itemFigureInfo),
            OPERATIONS(OnClose, OnSelectItem));
};

/// The gold cards' collection, which the gold-card page shows in its second tab: every collection, those begun or
/// not, the complete ones and the favourites; a card registered into a slot is used up, and complete collections give
/// their abilities.
class UICollectionGoldCard : public Component {
public:
    /// What the collection holds comes with the inventory, so this asks the server nothing and answers at once.
    /// `checkDirty` is for a collection that keeps a state of its own.
    static void Send_GoldcardCollectionInfo(Callback<> response, bool checkDirty);
    /// Registers the card of `materialID` into slot `slotIndex` of the collection. `response` hears of a success.
    static void Send_GoldcardAddCollection(int32_t collectionID, int32_t slotIndex, int32_t materialID,
                                           Callback<> response);
    /// While a change of the collection's favourite went out in the last seconds, these send nothing and answer at
    /// once, so that the cell draws what is stored.
    static void Send_GoldcardFavoriteAddCollection(int32_t nCollectionID, Callback<> response);
    static void Send_GoldcardFavoriteDeleteCollection(int32_t nCollectionID, Callback<> response);

    /// The ids of the collections in the order of the tab: 0 all, 1 not complete, 2 complete (as last worked out),
    /// 3 favourites.
    static std::vector<uint32_t> Filter(int32_t index);

    void OnTab0(bool bToggle);
    void OnTab1(bool bToggle);
    void OnTab2(bool bToggle);
    void OnTab3(bool bToggle);
    void UpdateTab(int32_t index);
    void ReloadDataKeepPosition();
    void OnUpdateFavorite(const Ref<CollectionCellView>& collectionCellView, uint32_t tableID, bool value);
    void OnClickSlotIndex(const Ref<CollectionCellView>& collectionCellView, int32_t slotIndex);
    void OnClickGetAbility();

    const std::vector<uint32_t>& ListFilter() const { return listFilter; }
    const Ref<UISelectItem>& SelectItem() const { return uiSelectItem; }

    /// Collections whose favourite changed recently; one leaves a second.
    static inline std::vector<int32_t> listDelay;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void DrawInit(const Ref<StepCellView>& cell, int32_t row);
    void DrawRow(const Ref<StepCellView>& cell, int32_t row);
    void RedrawCell(const Ref<CollectionCellView>& cell);

    std::vector<Ref<Toggle>> tabs;
    Ref<StepScroller> stepScroller;
    Ref<UISelectItem> uiSelectItem;
    std::vector<uint32_t> listFilter;
    int32_t timeFavorite = 0;

    REFLECT(UICollectionGoldCard, Component, FIELDS(tabs, stepScroller, uiSelectItem),
            OPERATIONS(OnTab0, OnTab1, OnTab2, OnTab3, OnClickGetAbility));
};
