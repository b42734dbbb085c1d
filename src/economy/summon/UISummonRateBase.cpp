/*
 * Holds the paging that the rate popups share. Opening gathers the ids of a kind's rows and sets
 * the page to the requested level; turning a page moves `index` within that list, and both end in
 * UpdateSummon(), which draws the row that PageRow() finds.
 */
#include "economy/summon/UISummonRateBase.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/items/ShopRows.h"
#include "ui/Controls.h"

DEFINE_TYPE(UISummonRateBase);

std::string UISummonRateBase::FormatRate(int64_t rate) {
    // Single precision, as the table's designers see it.
    const float percent = static_cast<float>(rate) * 0.0001f;
    return Format("{0:#,0.####}%", percent);
}

void UISummonRateBase::OnOpen(int32_t index_, int32_t type, int32_t level) {
    summonIndex = index_;
    summonType = type;
    list.clear();
    for (const Shared<_TABLE_SUMMONSTORE>& row : TableManager::instance().mTableSummonstore.Values()) {
        if (!row || row->dwsummontype != type)
            continue;
        // The page is the row's place among the kind's rows, while PageRow() takes it for the
        // level less one. The two agree only if the rows come in level order, from 1 without gaps.
        if (row->dwsummonLv == level)
            index = static_cast<int32_t>(list.size());
        list.push_back(row->dwID);
    }
    Object()->SetActive(true);
    // A kind with a single level has no page to turn to.
    const bool paged = list.size() != 1;
    if (buttonPre)
        buttonPre->SetInteractable(paged);
    if (buttonNext)
        buttonNext->SetInteractable(paged);
    UpdateSummon();
}

void UISummonRateBase::OnPreSummon() {
    // Stays on the first page when there is none before it. The inner max keeps the upper bound at
    // 0 for an empty list, as std::clamp needs bounds in order.
    index = std::clamp(index - 1, 0, std::max(static_cast<int32_t>(list.size()) - 1, 0));
    UpdateSummon();
}

void UISummonRateBase::OnNextSummon() {
    index = std::clamp(index + 1, 0, std::max(static_cast<int32_t>(list.size()) - 1, 0));
    UpdateSummon();
}

void UISummonRateBase::OnClose() {
    Object()->SetActive(false);
}

Shared<_TABLE_SUMMONSTORE> UISummonRateBase::PageRow() const {
    // Type 14 at index 0 is row 140001. The result is null if the table has no such row, so
    // callers must check it.
    return TableManager::instance().mTableSummonstore.Find(summonType * 10000 + index + 1);
}

void UISummonRateBase::SetLine(size_t line, std::string_view name, std::string_view value) {
    if (line >= rateDatas.size())
        return;
    const RateData& data = rateDatas[line];
    Controls::SetActive(data.go, true);
    // An empty name leaves the text that the line already has.
    if (!name.empty())
        Controls::SetText(data.textName, name);
    Controls::SetText(data.textValue, value);
}

void UISummonRateBase::ShowRewardRates(const _TABLE_SUMMONSTORE& row) {
    for (size_t i = 0; i < rateDatas.size(); ++i) {
        // A reward of 0 marks an unused place and hides its line; reward and rate share the
        // position.
        if (const int32_t reward = row.dwreward.At(i); reward != 0) {
            const auto item = TableManager::instance().mTableItem.Find(reward);
            SetLine(i, item ? item->ItemName() : std::string(), FormatRate(row.dwrewardRate.At(i)));
        } else
            Controls::SetActive(rateDatas[i].go, false);
    }
}
