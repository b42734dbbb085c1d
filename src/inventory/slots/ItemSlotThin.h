#pragma once

#include "inventory/slots/ItemSlotBase.h"
#include "protocol/enums/ItemEnums.h"
#include "protocol/enums/SlotEnums.h"

/// A light item square for rewards, prices and what is equipped. It keeps ids rather than records, and knows nothing of
/// locks, red dots or selection. In a template: `<ItemSlotThin/>`.
class ItemSlotThin : public ItemSlotBase {
public:
    void Clear();
    void SetTable(int32_t id, int64_t count);
    void SetTable(const Row& tbl, int64_t count);
    /// After SetTable() for the same item.
    void SetItemData(const Item& itemData);
    void SetOption(int32_t expansionLevel);
    void UpdateGuardianCard(int32_t nItemID, int32_t itemGrade, int32_t starGradeLevel, int32_t frameType) {
        DrawGuardianCard(nItemID, itemGrade, starGradeLevel, frameType);
    }
    /// Shows the stars of the row itself, for an item that nobody owns.
    void UpdateTableStarGrade();
    void NotExist(bool bShow);
    /// Like Play(), but leaves sparks alone that are flying already.
    void PlaySkip();

    void Tooltip(::Tooltip::TextArgs& textArgs) const;

    /// 0 while it is empty.
    int32_t itemID = 0;
    /// For the owner to set.
    int32_t slotID = 0;
    // Of the last row that was shown.
    Zelqor::Enum::eITEMTYPE itemType{};
    Zelqor::Enum::eEQUIPSLOT equipItemType{};
    Zelqor::Enum::eITEMGRADE gradeMain{};
    int32_t starGrade = 0;
    Callback<Ref<ItemSlotThin>> onButton;

private:
    void OnButton() { onButton(this); }

    REFLECT(ItemSlotThin, ItemSlotBase, OPERATIONS(Tooltip));
};
