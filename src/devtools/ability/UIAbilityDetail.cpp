/*
 * Builds and shows a table of the player's abilities: a titles row, a row per ability with the
 * server's total, the base value and each system's share, and a row per final stat. OnOpen
 * prepares all texts in abilityDatas and sorts the rows; the scroller then asks for the row count
 * and has DrawRow pass single rows to their cells. Opening and drawing both check the permission,
 * and OnLateUpdate closes the panel once it is gone.
 */
#include "devtools/ability/UIAbilityDetail.h"

#include "core/GameUtils.h"
#include "core/numbers/BigNumber.h"
#include "devtools/command/DevConsole.h"
#include "engine/base/StableSort.h"
#include "flow/state/GameData.h"
#include "growth/character/AbilityItem.h"
#include "protocol/LastAbilityTool.h"
#include "protocol/enums/AccountEnums.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"
#include "ui/lists/StepScroller.h"

#include <tuple>

DEFINE_TYPE(UIAbilityDetail);

using namespace Zelqor::Enum;

namespace {

/// The key of the base row in the player's ability table.
constexpr int64_t kBaseRow = 1;
/// Of the first three abilities, which feed more than one final stat and are shown with the one that they feed most.
constexpr std::array<int32_t, 3> kFirstGroups{LASTABILITY_HP, LASTABILITY_ATTACK, LASTABILITY_DEFENCE};
/// The group of the abilities that feed no final stat, which come last.
constexpr int32_t kNoFinalStat = 6;

int32_t GroupOf(int32_t ability) {
    if (InRange(ability, kFirstGroups.size()))
        return kFirstGroups[static_cast<size_t>(ability)];
    const int32_t category = Zelqor::LastAbilityTool::GetLastAbility(ability);
    return category == Zelqor::LastAbilityTool::kNone ? kNoFinalStat : category;
}

} // namespace

void UIAbilityDetail::AbilityData::SetValue(int64_t v, double rate) {
    lValue = v;
    // Zero shows as a dash whatever the rate. Otherwise 1234 at a rate of 0.01 shows as 12.34,
    // while lValue keeps the unscaled 1234.
    if (v == 0)
        strValue = "-";
    else if (rate != 1)
        strValue = Format("{0:F2}", static_cast<float>(static_cast<double>(v) * rate));
    else
        strValue = Format("{0}", v);
}

bool UIAbilityDetail::MayInspect() {
    return DevConsole::IsPermitted();
}

void UIAbilityDetail::OnCreate() {
    if (const Ref<AbilityItem> item = scroller->baseStep.As<AbilityItem>())
        item->SetCount(static_cast<int32_t>(names.size()));
    // Reads the list's size at each call, so a rebuilt table needs no new callback.
    scroller->onCount = [self = Ref(this)] { return self ? static_cast<int32_t>(self->abilityDatas.size()) : 0; };
    scroller->onDrawRow = Bind(this, &UIAbilityDetail::DrawRow);
    GameUtils::SetActive(axisX, false);
    GameUtils::SetActive(axisY, false);
}

void UIAbilityDetail::OnEnable() {
    // Only the first enabling sets the width; later ones leave the scroller as it is.
    if (std::exchange(widened, true))
        return;
    scroller->GetScroller()->SetCrossLength(kTableWidth);
}

void UIAbilityDetail::OnLateUpdate() {
    // The server may lower the permission while the panel is open.
    if (!MayInspect())
        OnClose();
}

void UIAbilityDetail::OnClose() {
    Object()->SetActive(false);
}

void UIAbilityDetail::DrawRow(Ref<StepCellView> cell, int32_t row) {
    const Ref<AbilityItem> item = cell.As<AbilityItem>();
    if (!item || !InRange(row, abilityDatas.size()) || !MayInspect())
        return;
    const Row& data = abilityDatas[static_cast<size_t>(row)];
    std::vector<std::string> texts;
    texts.reserve(data.cells.size());
    for (const AbilityData& cellData : data.cells)
        texts.push_back(cellData.strValue);
    item->SetData(data.index, data.group, texts);
}

void UIAbilityDetail::OnOpen(std::span<const SharedList<int64_t>> lAbilitys) {
    if (!MayInspect())
        return;
    Object()->SetActive(true);
    abilityDatas.clear();

    const auto& player = GameData::Inst()->UserData();
    const auto baseRow = TableManager::instance().mTablePlayerAbility.Find(kBaseRow);
    const SharedList<double> base = baseRow ? baseRow->info : SharedList<double>();

    // Group -1 sorts ahead of the final stats' groups, which start at 0, and so keeps the titles
    // on top.
    Row header{.index = -1, .group = -1};
    for (size_t column = 0; column < kColumns; ++column)
        header.cells[column].strValue = names[column];
    abilityDatas.push_back(std::move(header));

    // The first system's array sets how many abilities are listed; with no arrays, only the titles
    // and the final stats appear.
    const int32_t abilities = lAbilitys.empty() ? 0 : lAbilitys.front().Count();
    for (int32_t a = 0; a < abilities; ++a) {
        // Ability indexes count from 0 but the order's keys from 1. An ability without an order
        // row is left out.
        const Shared<_TABLE_ABILITY_ORDER> order = TableHelper::FindAbilityOrder(a + 1);
        if (!order)
            continue;
        Row row{.index = a, .group = GroupOf(a)};
        row.cells[0].strValue = Format("{0} {1}", order->abilityID, order->AbilityName());
        row.cells[1].SetValue(player->llAbility.At(a), order->rate);
        // Past the end of the base values the cell stays blank, whereas a base that truncates to
        // 0, such as 0.7, shows a dash.
        if (base.Has(a))
            row.cells[2].SetValue(TruncateToInt64(base[a]), order->rate);
        for (size_t system = 0; system < kSystems; ++system) {
            const int64_t value = system < lAbilitys.size() ? lAbilitys[system].At(a) : 0;
            // Three cells come first, so system 0 fills column 3, "Item", and system 15 fills
            // column 18, "Plunder".
            row.cells[system + 3].SetValue(value, order->rate);
        }
        abilityDatas.push_back(std::move(row));
    }

    // Final stats have no breakdown: just the name and the server's total are filled in, and an
    // empty digit string reads as 0.
    for (int32_t k = 0; k < static_cast<int32_t>(TableHelper::tableLastAbility.size()); ++k) {
        Row row{.index = kFirstFinalStat + k, .group = k};
        row.cells[0].strValue = TableHelper::GetAbilityName(TableHelper::tableLastAbility[static_cast<size_t>(k)]);
        const std::string digits = player->LastAbility.At(k);
        row.cells[1].strValue = Extensions_BigNumber::ToBigNumber(digits.empty() ? "0" : digits).ToString();
        abilityDatas.push_back(std::move(row));
    }

    // An ability with group 2 and index 7 comes before the final stat with group 2 and index 1002,
    // so a stat's row follows the abilities that feed it.
    StableSort(abilityDatas,
               [](const Row& a, const Row& b) { return std::tie(a.group, a.index) < std::tie(b.group, b.index); });
    scroller->ReloadData();
}
