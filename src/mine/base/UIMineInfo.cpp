/*
 * Shows one mine in detail and sends its level-up and collect requests. SetData picks the mine and
 * stores its type and table id, which the drawing methods and the buttons then work from.
 * UpdateLevel draws what depends on the table rows, and UpdateData draws the storage, which can
 * change while the level stays the same. A reply is first written into the shared mine record, and
 * only then does the callback redraw the panel from that record.
 */
#include "mine/base/UIMineInfo.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "mine/base/UIMineSweep.h"
#include "net/PacketManager.h"
#include "protocol/packets/contents/MinePackets.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/world/MineRows.h"
#include "ui/StoreReply.h"
#include "ui/popups/InterAttention.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

DEFINE_TYPE(UIMineInfo);

namespace {

// The dwUpgradeType of a next row that is reached by an expansion rather than an ordinary level.
constexpr int32_t kExpansion = 2;

// The record is looked up again on each call instead of being kept, so a reply that comes late
// still writes to the record GameData holds by then. Null when there is no base or no such mine.
Shared<_MINE_DATA> MineOf(eARCANAMINE mine) {
    const auto& base = GameData::Inst()->ArcanaData();
    return base ? base->GetMine(mine) : nullptr;
}

Shared<_TABLE_MINE> RowOf(int32_t tableID) {
    return TableManager::instance().mTableMine.Find(tableID);
}

} // namespace

// Requests

void UIMineInfo::Send_LevelUpArcanaMine(eARCANAMINE mine, Callback<> response) {
    const auto store = [response](const _PACKET_RESPONSE_LEVELUP_ARCANAMINE& reply) {
        const auto& base = GameData::Inst()->ArcanaData();
        // The grade, the level and the materials left are all stored before the callback, because
        // the callback redraws from them.
        if (const auto data = MineOf(reply.eMine)) {
            data->nGrade = reply.nGrade;
            data->nLevel = reply.nLevel;
        }
        if (base)
            base->UpdateMaterial(reply.Materials);
        response();
    };
    Network::Packets().Send_LevelUpArcanaMine(StoreReply(store), mine);
}

void UIMineInfo::Send_GetRewardArcanaMine(eARCANAMINE mine, Callback<> response) {
    // The mine is captured from the request, as nothing is read from the reply. Both stored
    // amounts are emptied before the callback redraws the storage.
    const auto store = [mine, response](const _PACKET_RESPONSE_GET_REWARD_ARCANAMINE&) {
        if (const auto data = MineOf(mine)) {
            data->nSave = 0;
            data->nSave2 = 0;
        }
        response();
    };
    Network::Packets().Send_GetRewardArcanaMine(StoreReply(store), mine);
}

Shared<_TABLE_MINE> UIMineInfo::NextRow(int32_t tableID) {
    // A row names the row it is reached from, so the next one is found by searching the table for
    // the row that points back to tableID. If several do, the first is taken.
    for (const auto& row : TableManager::instance().mTableMine.Values())
        if (row && row->dwUpgradeCondition == tableID)
            return row;
    return nullptr;
}

// Drawing

void UIMineInfo::Clear() {
    // The max-level and expansion marks, the costs and the buttons are not reset here; UpdateLevel
    // sets them.
    textName->SetText({});
    for (const auto& text : textStatus)
        text->SetText({});
    textNextName->SetText({});
    for (const auto& text : textNextStatus)
        text->SetText({});
    textStoragePercent->SetText({});
    for (const auto& text : textStorageStatus)
        text->SetText({});
    slider->SetValueSilently(0);
    goMiningNotice->SetActive(false);
    uiMineSweep->Object()->SetActive(false);
    goMineSweepNew->SetActive(false);
}

void UIMineInfo::SetData(eARCANAMINE type) {
    // Clearing first means that a mine without a record shows a blank panel, not the figures of
    // the mine before it. The table id has to be set before the two updates, since both look up
    // their row by it.
    Clear();
    mineType = type;
    const auto data = MineOf(type);
    if (!data)
        return;
    tableID = data->GetTableID();
    UpdateLevel();
    UpdateData();
}

void UIMineInfo::ShowFigures(const std::array<Ref<Text>, 4>& texts, const _TABLE_MINE& row) {
    texts[0]->SetText(GameUtils::GetUnitNumber(row.dwNormalOreGain));
    texts[1]->SetText(GameUtils::GetUnitNumber(row.dwMaxStorage));
    // The chance is stored in hundredths of a percent: 250 is shown as 2.50%.
    texts[2]->SetText(Format("{0:F2}%", static_cast<float>(row.dwRareOreChance) / 100.0f));
    texts[3]->SetText(GameUtils::GetUnitNumber(row.dwRareOreGain));
}

void UIMineInfo::UpdateLevel() {
    if (const auto row = RowOf(tableID)) {
        // The name takes the hundreds and thousands digits of the id: 10203 / 100 is 102, and 102
        // % 100 gives 2.
        textName->SetText(Localize("UI_Mine_0002", tableID / 100 % 100));
        ShowFigures(textStatus, *row);
        for (const auto& icons : {IconStorage, iconGoods}) {
            GameData::SetIcon(icons[0], TableHelper::ItemIconID(row->dwNormalOre));
            GameData::SetIcon(icons[1], TableHelper::ItemIconID(row->dwRareOre));
        }
    }
    const auto next = NextRow(tableID);
    // No next row means the top level. The next level's texts are already blank from Clear.
    if (!next) {
        goMaxLevel->SetActive(true);
        return;
    }
    const bool expansion = next->dwUpgradeType == kExpansion;
    // An expansion shows only a name, numbered by the last two digits of the row's id, so 10203
    // gives 3. Its figures stay blank because Clear has emptied them.
    if (expansion)
        textNextName->SetText(Localize("UI_Mine_0019", next->dwID % 100));
    else {
        textNextName->SetText(Localize("UI_Mine_0007", next->dwMineLevel));
        ShowFigures(textNextStatus, *next);
    }
    goExpansion->SetActive(expansion);
    bool paid = true;
    for (size_t i = 0; i < iconCost.size(); ++i) {
        // An item id of 0 marks an unused cost slot. Its holder is hidden and it has no say in
        // whether the upgrade is paid.
        const auto cost = next->Material.At(i);
        const Ref<SceneObject> holder = iconCost[i]->Object()->Parent();
        holder->SetActive(cost.dwItemID != 0);
        if (cost.dwItemID == 0)
            continue;
        GameData::SetIcon(iconCost[i], TableHelper::ItemIconID(cost.dwItemID));
        const bool covered = TableHelper::OwnedPoint(cost.dwItemID) >= cost.dwAmount;
        textCost[i]->SetText(GameUtils::GetDigitNumber(cost.dwAmount));
        textCost[i]->SetColor(covered ? Color::White() : Color::Red());
        // One uncovered cost is enough to turn this false for good. Both upgrade buttons get the
        // same answer, and a row without costs leaves them enabled.
        paid = paid && covered;
    }
    btnUpgrade->SetInteractable(paid);
    btnUpgradeExpansion->SetInteractable(paid);
    goMaxLevel->SetActive(false);
}

void UIMineInfo::UpdateData() {
    const auto data = MineOf(mineType);
    if (!data)
        return;
    textStorageStatus[1]->SetText(GameUtils::GetDigitNumber(data->nSave));
    textStorageStatus[2]->SetText(GameUtils::GetDigitNumber(data->nSave2));
    if (const auto row = RowOf(tableID)) {
        // An empty cap reads as an empty storage.
        const float fill =
            row->dwMaxStorage != 0 ? static_cast<float>(data->nSave) / static_cast<float>(row->dwMaxStorage) : 0.0f;
        // The cast cuts off the fraction: 599 of 600 is about 99.8 and shows as 99%, so a nearly
        // full storage isn't rounded up to 100%.
        textStoragePercent->SetText(Format("{0}%", static_cast<int32_t>(fill * 100.0f)));
        slider->SetValueSilently(fill);
        textGoods[0]->SetText(GameUtils::GetDigitNumber(TableHelper::OwnedPoint(row->dwNormalOre)));
        textGoods[1]->SetText(GameUtils::GetDigitNumber(TableHelper::OwnedPoint(row->dwRareOre)));
        // The notice shows only while there is room left; at the cap it goes away.
        goMiningNotice->SetActive(data->nSave < row->dwMaxStorage);
        goMineSweepNew->SetActive(false);
    }
    btnReward->SetInteractable(data->nSave > 0);
}

// Buttons

void UIMineInfo::Upgrade() {
    // The panel may be gone when the reply comes, so it is tested first. SetData is needed rather
    // than UpdateData, because the new level gives the mine another table id.
    Send_LevelUpArcanaMine(mineType, [self = Ref(this)] {
        if (!self)
            return;
        self->SetData(self->mineType);
        InterAttention::Set(Localize("UI_Mine_0023"));
    });
}

void UIMineInfo::OnUpgrade() {
    Upgrade();
}

void UIMineInfo::OnUpgradeExpansion() {
    Upgrade();
}

void UIMineInfo::OnReceive() {
    // Collecting leaves the level alone, so redrawing the storage part is enough.
    Send_GetRewardArcanaMine(mineType, [self = Ref(this)] {
        if (self)
            self->UpdateData();
    });
}

void UIMineInfo::OnSweep() {
    uiMineSweep->SetData(mineType, tableID);
    // The callback is set again at each opening, and the sweep panel runs it from its OnClose.
    uiMineSweep->onClose = [self = Ref(this)] {
        if (self)
            self->goMineSweepNew->SetActive(false);
    };
}
