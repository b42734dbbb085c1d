/*
 * Keeps an item's head and its pieces as a linked chain and compares heads for sorting. The
 * forward link owns the next node while the backward link is weak, so neighbours form no ownership
 * cycle and dropping a link can free what lies behind it. Searches and walks begin behind the node
 * they are called on and so never report that node itself.
 */
#include "flow/state/inventory/ItemNode.h"

#include "flow/state/GameData.h"
#include "protocol/Compare.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "tables/rows/items/ItemRows.h"

using namespace Zelqor;

ItemNode::ItemNode(Shared<_TABLE_ITEM> tbl, Shared<Struct::_ITEM_DATA> itemData)
    : tbl(std::move(tbl)), itemData(std::move(itemData)) {}

ItemNode::~ItemNode() {
    // One at a time: left to their destructors, a long chain would overflow the stack.
    while (next.Pointer().use_count() == 1)
        next = std::exchange(next->next, nullptr);
}

bool ItemNode::IsLock() const {
    return Extensions_Struct::IsLockItem(GameData::Inst()->UserData(), this);
}

bool ItemNode::IsEquip() const {
    return itemData && Extensions_Struct::IsEquip(GameData::Inst()->UserData(), itemData->nItemID, itemData->nSlotID);
}

std::string ItemNode::ToString() const {
    return Format("{0}, {1}", tbl ? std::to_string(tbl->dwID) : "",
                  itemData ? Format("({0}, {1})", itemData->nItemID, itemData->nSlotID) : "");
}

Shared<ItemNode> ItemNode::Find(InvenKey invenKey) const {
    for (const ItemNode* node = this; node->next; node = node->next.Get())
        if (node->next->itemData && node->next->itemData->InvenKey() == invenKey)
            return node->next;
    return {};
}

void ItemNode::GetNext(const Action& action) const {
    // `node` keeps the current piece alive while the action runs, even if the action unlinks it.
    // The link is copied first because it lives inside the node that the assignment may free.
    for (Shared<ItemNode> node = next; node; node = Shared(node->next))
        action(node);
}

Shared<ItemNode> ItemNode::Last() {
    ItemNode* node = this;
    while (node->next)
        node = node->next.Get();
    return node->shared_from_this();
}

// Walks the whole chain to find its end. The piece's own forward link is not reset, so anything
// behind it comes along.
void ItemNode::Append(const Shared<ItemNode>& piece) {
    const Shared<ItemNode> last = Last();
    last->next = piece;
    piece->pre = last.Pointer();
}

// With A, B and C in a row, removing B points C back to A and then A on to C.
void ItemNode::RemoveLink() {
    if (next)
        next->pre = pre;
    // Last, since it may release this node.
    if (const auto before = pre.lock())
        before->next = Shared(next);
}

void ItemNode::Disown() {
    itemData = nullptr;
    next = nullptr;
}

// In these, a key that falls has its sides swapped.

int32_t ItemNode::CompareGrade(const ItemNode& x, const ItemNode& y) {
    // With equal main grades, sub-grades 1 for x and 2 for y compare as 2 against 1, so x comes
    // later.
    return Compare(std::tie(x.tbl->dwGradeMain, y.tbl->dwGradeSub), std::tie(y.tbl->dwGradeMain, x.tbl->dwGradeSub));
}

int32_t ItemNode::CompareGradeSubA(const ItemNode& x, const ItemNode& y) {
    return Compare(std::tie(x.tbl->dwGradeMain, x.tbl->dwGradeSub), std::tie(y.tbl->dwGradeMain, y.tbl->dwGradeSub));
}

int32_t ItemNode::CompareGradeCustom(const ItemNode& x, const ItemNode& y) {
    return Compare(std::tie(x.tbl->dwGradeMain, x.sortCustom, y.tbl->dwGradeSub),
                   std::tie(y.tbl->dwGradeMain, y.sortCustom, x.tbl->dwGradeSub));
}

int32_t ItemNode::CompareGradeType(const ItemNode& x, const ItemNode& y) {
    return Compare(std::tie(y.tbl->dwGradeMain, x.tbl->dwItemType), std::tie(x.tbl->dwGradeMain, y.tbl->dwItemType));
}
