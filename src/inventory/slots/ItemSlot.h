#pragma once

#include "engine/math/Color.h"
#include "flow/state/inventory/ItemNode.h"
#include "inventory/slots/ItemSlotBase.h"

class ImageVideo;

/// An item's square: a row of the item table and, on top of it, the player's own record. Show the item first, with one
/// of the Set operations, and decorate it afterwards, since showing starts from Clear(). In a template: `<ItemSlot/>`.
class ItemSlot : public ItemSlotBase {
public:
    using Condition = Delegate<bool(const Ref<ItemSlot>&)>;

    static constexpr Color colorEmpty{1, 1, 1, 0};
    static constexpr Color colorExist{1, 1, 1, 1};
    /// The covers of equipment that the player lacks, and of a grade that is still locked.
    static constexpr Color colorDisable1{0, 0, 0, 0.9f};
    static constexpr Color colorDisable2{0, 0, 0, 0.5f};

    // Showing an item

    /// Leaves what belongs to the owner: the node, the index, the links, the callbacks, `goIsSomething`, `confirmed`.
    virtual void Clear();
    virtual void SetTable(const Row& row);
    /// After SetTable() for the same item, or on an empty slot, which then looks the row up. Null is "not owned".
    virtual void SetItemData(const Item& item);
    void SetItemNode(const Shared<ItemNode>& node);
    void SetTableCount(int32_t itemID, int64_t count);
    void SetTableCount(const Row& row, int64_t count);
    /// Shows the player's present record of the item.
    void UpdateUserData();

    // Decorating it

    void SetCount(int64_t count);
    /// What is left after `useCount`, and against `needCount` unless that is 0. `bZeroDisable` covers an empty stack.
    void UpdateCount(int64_t useCount, int64_t needCount, bool bZeroDisable);
    /// The same on two lines, for the materials of a seal.
    void UpdateSealCount(int64_t needCount);
    void UpdateOptions(int32_t nExpansionLevel);
    void UpdateRedDot();
    void UpdateLock();
    void UpdateGuardianCard(int32_t nItemID, int32_t itemGrade, int32_t starGradeLevel, int32_t nCost);
    void UpdateCost(int32_t nCost) { DrawCost(nCost); }
    void Equip(bool bEquip);
    void Select(bool bSelect);
    void Select() { Select(!IsSelect()); }
    void NotExist(bool bShow);
    void ButtonRemove(bool bRemove);
    void SetImageVideo(std::string_view fileName);
    /// Reveals the slot without sparks.
    void PlaySkip();

    // What it shows

    /// (0, slot id) for a piece, and else (item id, 0).
    ::InvenKey Key() const;
    /// (item id, slot id), the key of the item index.
    ::InvenKey InvenKey() const;
    int64_t GetCount() const;
    bool IsEquip() const;
    bool IsSelect() const;
    /// The star that the last grade-up added, and the one that the last enchant lit.
    Ref<Image> GetStar_LastGrade() const;
    Ref<Image> GetStar_LastEnchant() const;
    /// The nearest linked slot that meets the condition, short of the first grade that is still locked.
    Ref<ItemSlot> Next(const Condition& condition = {}) const { return Walk(&ItemSlot::next, condition); }
    Ref<ItemSlot> Pre(const Condition& condition = {}) const { return Walk(&ItemSlot::pre, condition); }

    void Tooltip(::Tooltip::TextArgs& textArgs) const;
    /// A slot that its owner does nothing with names its item, unless the press was held for its tooltip.
    void OnClickSlot();
    void OnClickSlotIndex(int32_t place) { onClickSlotIndex(this, place); }
    void OnButton() { onButton(this); }

    /// The glow behind a pack.
    Ref<Image> flow;
    Ref<Text> textGradeName;
    Ref<SceneObject> select;
    Ref<SceneObject> equip;
    /// Set at every drawing, so its change must never send a request. `button` is for that.
    Ref<Toggle> toggleLock;
    /// A second mark: a star can be enchanted, or a reward is special.
    Ref<SceneObject> goIsSomething;
    Ref<Button> btnRemove;
    /// Names a row or an icon that is missing.
    Ref<Text> textLog;
    /// For the owner to switch, say on a reward that was collected.
    Ref<SceneObject> confirmed;
    Ref<ImageVideo> imageVideo;

    Callback<Ref<ItemSlot>, int32_t> onClickSlotIndex;
    Callback<Ref<ItemSlot>> onClickSlot;
    Callback<Ref<ItemSlot>> onButton;

    Row tbl;
    Item itemData;
    Shared<ItemNode> itemNode;
    // Its place in the owner's list, which the owner keeps.
    int32_t index = 0;
    Ref<ItemSlot> pre;
    Ref<ItemSlot> next;

    // Why the red dot shows, as of UpdateRedDot().
    bool bNew = false;
    bool bBetter = false;
    bool bOption = false;
    bool bStarGradeUp = false;
    bool bStarEnchant = false;

private:
    void DrawPetRole();
    void DrawRecord();
    void DrawPotentialGems();
    void DrawPetStars();
    void DrawSlateStep();
    void DrawCover();
    void ShowLog(std::string_view text);
    bool IsGear() const;
    Ref<Image> StarAt(int32_t level) const;
    Ref<ItemSlot> Walk(Ref<ItemSlot> ItemSlot::* link, const Condition& condition) const;

    REFLECT(ItemSlot, ItemSlotBase,
            OPTIONAL_FIELDS(flow, textGradeName, select, equip, toggleLock, goIsSomething, btnRemove, textLog,
                            confirmed, imageVideo),
            OPERATIONS(Tooltip, OnClickSlot, OnClickSlotIndex, OnButton));
};
