#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "protocol/enums/ItemEnums.h"
#include "tables/rows/RowsFwd.h"

/// An item id and a slot id, which is 0 for a stack.
using InvenKey = std::pair<int32_t, int32_t>;

/// An entry of the item index. The head of an item holds its stack, if the player has one; the single pieces of a
/// figure, card or trophy hang behind the head as a chain of further nodes. Made with MakeShared().
class ItemNode : public std::enable_shared_from_this<ItemNode> {
public:
    using Action = Callback<const Shared<ItemNode>&>;

    explicit ItemNode(Shared<_TABLE_ITEM> tbl, Shared<Zelqor::Struct::_ITEM_DATA> itemData = {});
    ~ItemNode();
    ItemNode(const ItemNode&) = delete;
    ItemNode& operator=(const ItemNode&) = delete;

    Shared<_TABLE_ITEM> tbl;
    /// The very record in the player's list; null for an item that is not owned.
    Shared<Zelqor::Struct::_ITEM_DATA> itemData;
    /// Orders the kinds of accessory within a grade.
    int32_t sortCustom = 0;
    /// Set only on the heads that came from the item table.
    Zelqor::InventoryType inventoryType = Zelqor::InventoryType::None;

    /// Locked items are never offered as material.
    bool IsLock() const;
    bool IsEquip() const;
    std::string ToString() const;

    // The chain behind this node

    Shared<ItemNode> Find(InvenKey invenKey) const;
    void GetNext(const Action& action) const;
    Shared<ItemNode> Last();
    void Append(const Shared<ItemNode>& piece);
    /// Joins the neighbours. The node keeps its own links, so a walk that stands on it goes on.
    void RemoveLink();
    /// Drops the record and the chain.
    void Disown();

    // Orders of tabs: negative when `x` comes first

    /// Main grade rising, sub-grade falling.
    static int32_t CompareGrade(const ItemNode& x, const ItemNode& y);
    /// Main grade and sub-grade rising.
    static int32_t CompareGradeSubA(const ItemNode& x, const ItemNode& y);
    /// Main grade and `sortCustom` rising, sub-grade falling.
    static int32_t CompareGradeCustom(const ItemNode& x, const ItemNode& y);
    /// Main grade falling, item type rising.
    static int32_t CompareGradeType(const ItemNode& x, const ItemNode& y);

private:
    std::weak_ptr<ItemNode> pre;
    Shared<ItemNode> next;
};
