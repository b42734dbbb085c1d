/*
 * Draws the mine and workshop buildings on the base's map from the records handed to them.
 * UpdateData takes a record and sets the picture, the slider, the marks and the animation from it
 * and from the matching table row. A mine is redrawn only on such a call, while a workshop keeps
 * its record so that OnUpdate can move the slider between calls. Clicks are passed on through each
 * slot's onClick callback.
 */
#include "mine/base/MineBuildings.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Image.h"
#include "flow/state/GameData.h"
#include "mine/base/InterMineMap.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/world/MineRows.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

DEFINE_TYPE(MineSlot);
DEFINE_TYPE(FactorySlot);

// A mine

void MineSlot::OnCreate() {
    slider->Object()->SetActive(false);
    goNew->SetActive(false);
    animator->Object()->SetActive(false);
}

void MineSlot::UpdateData(const Shared<_MINE_DATA>& data) {
    if (!data)
        return;
    GameData::SetAtlasImage(icon, "Mine", Format("IconMine{0:00}_{1:00}", data->eArcanamine + 1, data->nGrade));
    const auto row = TableManager::instance().mTableMine.Find(data->GetTableID());
    // A cap of 0 is kept out here because it is the divisor for the slider. Without a usable row,
    // the slider and the marks stay as they last were, which at first is hidden by OnCreate.
    if (row && row->dwMaxStorage != 0) {
        slider->Object()->SetActive(true);
        slider->SetValueSilently(static_cast<float>(data->nSave) / static_cast<float>(row->dwMaxStorage));
        const bool full = data->nSave >= row->dwMaxStorage;
        goNew->SetActive(full);
        animator->Object()->SetActive(!full);
        if (!full)
            animator->Play();
    }
    // Full storage and the ticket check share one mark. The check runs only when the mark is off,
    // since its answer would otherwise overwrite a full mark.
    if (!goNew->ActiveSelf())
        goNew->SetActive(InterMineMap::CheckMineSkipTicket(data->eArcanamine));
}

void MineSlot::OnClick() {
    onClick();
}

// A workshop

namespace {

/// How far the making is, 0 to 1; 0 for a product without a making time.
float Progress(_WORKSHOP_DATA& data, float makingMinutes) {
    // The table's time is in minutes and the remaining time in seconds. With 10 minutes to make
    // and 150 seconds left, (600 - 150) / 600 gives 0.75.
    const float total = makingMinutes * 60.0f;
    if (total <= 0)
        return 0;
    const auto remain = static_cast<float>(data.GetRemainTime().TotalSeconds());
    return (total - remain) / total;
}

} // namespace

void FactorySlot::UpdateData(const Shared<_WORKSHOP_DATA>& data) {
    workShopData = data;
    // All parts are hidden first, so the early return below leaves an empty building with its
    // animation frozen.
    goItem->SetActive(false);
    slider->Object()->SetActive(false);
    fx->SetActive(false);
    if (!data || data->eMakingState == eRECIPESTATE_NONE) {
        animator->SetSpeed(0);
        return;
    }
    const auto row = TableManager::instance().mTableCraftRecipe.Find(static_cast<uint32_t>(data->nMakingID));
    makingTime = row ? static_cast<float>(row->nMakingTime) : 0;
    if (row)
        GameData::SetIcon(iconItem, TableHelper::ItemIconID(row->dwResult.index));
    const bool making = data->eMakingState == eRECIPESTATE_MAKING;
    slider->Object()->SetActive(making);
    slider->SetValueSilently(Progress(*data, makingTime));
    goItem->SetActive(making || data->eMakingState == eRECIPESTATE_REWARD);
    fx->SetActive(data->eMakingState == eRECIPESTATE_REWARD);
    animator->SetSpeed(making ? 1.0f : 0.0f);
    if (making)
        animator->Play();
}

// Reads the state from the shared record each time, so the slider stops moving as soon as the
// record leaves the making state.
void FactorySlot::OnUpdate() {
    if (workShopData && workShopData->eMakingState == eRECIPESTATE_MAKING)
        slider->SetValueSilently(Progress(*workShopData, makingTime));
}

void FactorySlot::OnClick() {
    onClick();
}
