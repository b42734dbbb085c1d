/*
 * Shows one experience item from its table row, with the count and the lock set separately by the
 * owner, and passes clicks on with the row's id. SetTable() fills only what the row knows, so a
 * new row keeps the count and lock of the previous one until the owner sets them again.
 */
#include "inventory/slots/ItemExpSlot.h"

#include "core/GameUtils.h"
#include "engine/widgets/graphics/Image.h"
#include "flow/state/GameData.h"
#include "tables/Localize.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/UICommon.h"

DEFINE_TYPE(ItemExpSlot);

using namespace Controls;

void ItemExpSlot::SetTable(const Shared<_TABLE_ITEM>& tbl) {
    tblItem = tbl;
    // A null row leaves the picture and texts as they are, but clicks then report id 0.
    if (!tblItem)
        return;
    if (rank)
        GameData::SetIcon(rank, GameData::GetGradeFrameIcon(tblItem->dwGradeMain));
    GameData::SetIcon(icon, tblItem->dwIconIndex);
    SetText(txtGrade, Localize("IG_string_szText_9", tblItem->dwGradeSub));
    txtExp->SetText(Localize("UI_mercenary_exp_gain", tblItem->dwegoexp));
}

void ItemExpSlot::SetCount(int64_t count) {
    icon->SetColor(count <= 0 ? UICommon::colorDark : Color{1, 1, 1, 1});
    SetActive(txtCount, count > 0);
    if (count > 0)
        txtCount->SetText(GameUtils::GetDigitNumber(count));
}

void ItemExpSlot::Lock(bool locked) {
    SetActive(imgLock, locked);
}

void ItemExpSlot::OnClickSlot() {
    onClickSlot(tblItem ? tblItem->dwID : 0);
}
