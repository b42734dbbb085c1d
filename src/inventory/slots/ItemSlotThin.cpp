/*
 * Draws an item's table row on a light square and remembers the row's kind, grade and stars.
 * SetTable() has to come first: SetItemData(), SetOption() and UpdateTableStarGrade() choose what
 * to draw from those remembered values, not from their arguments. Clear() empties the square and
 * is the first step of each SetTable().
 */
#include "inventory/slots/ItemSlotThin.h"

#include "engine/widgets/graphics/Image.h"
#include "engine/world/particles/UIParticles.h"
#include "flow/state/GameData.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/state/player/ItemData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"

DEFINE_TYPE(ItemSlotThin);

using namespace Controls;
using namespace Zelqor::Enum;
using namespace Zelqor::EquipSlotTool;

// Type, equip slot, grade and stars stay those of the former row, so itemID is what tells an empty
// square. As slotID goes too, an owner sets it after SetTable(), not before.
void ItemSlotThin::Clear() {
    itemID = 0;
    slotID = 0;
    ClearControls(Bind(this, &ItemSlotThin::OnButton));
}

void ItemSlotThin::SetTable(int32_t id, int64_t count) {
    SetTable(TableManager::instance().mTableItem.Find(id), count);
}

void ItemSlotThin::SetTable(const Row& tbl, int64_t count) {
    Clear();
    if (!tbl)
        return;
    itemID = static_cast<int32_t>(tbl->dwID);
    itemType = static_cast<eITEMTYPE>(tbl->dwItemType);
    equipItemType = static_cast<eEQUIPSLOT>(tbl->dwEquipItemType);
    gradeMain = static_cast<eITEMGRADE>(tbl->dwGradeMain);
    starGrade = tbl->dwStarGrade;

    DrawRow(*tbl);
    if (tbl->dwGradeSub != 0 && IsSlate(equipItemType))
        SetText(textGrade, SubGradeText(tbl->dwGradeSub));
    else if (tbl->dwGradeSub != 0 && IsMercenary(equipItemType))
        SetText(textGrade, Localize("UI_ego_szText2", tbl->dwGradeSub));
    // Only equipment of the miracle grade goes without its count text.
    if (!IsEquipment(equipItemType) || gradeMain != ITEMGRADE_MIRACLE)
        SetText(textCount, CountText(*tbl, count));
    if (IsFigure(equipItemType) || IsGuardianCard(equipItemType))
        SetOption(0);
}

void ItemSlotThin::SetItemData(const Item& itemData) {
    if (!itemData)
        return;
    // The enchant level wins where an equip slot would qualify for both. A starred pet gets its
    // stars only as an equip item, while a starred accessory gets them whatever its item type.
    if (ShowsEnchantLevel(equipItemType))
        DrawEnchanted(equipItemType, gradeMain, *itemData);
    else if (IsStarredAccessory(equipItemType) || (IsStarredPet(equipItemType) && itemType == ITEMTYPE_EQUIP_ITEM))
        DrawStars(itemData->nStarGradeLevel, itemData->nEnchant);
}

void ItemSlotThin::SetOption(int32_t expansionLevel) {
    DrawOptions(GameData::GetFigureMaxOption(equipItemType, gradeMain), expansionLevel);
}

void ItemSlotThin::UpdateTableStarGrade() {
    if (IsStarredAccessory(equipItemType) || IsStarredPet(equipItemType))
        DrawStars(starGrade, 0);
}

void ItemSlotThin::NotExist(bool bShow) {
    SetActive(notExist, bShow);
}

void ItemSlotThin::PlaySkip() {
    if (IsActive(particle))
        SetAlpha(1);
    else
        Play();
}

void ItemSlotThin::Tooltip(::Tooltip::TextArgs& textArgs) const {
    // An empty square or an id without a row leaves the text as the caller passed it.
    if (const Row tbl = TableManager::instance().mTableItem.Find(itemID))
        textArgs.text = tbl->ItemName();
}
