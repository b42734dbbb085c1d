/*
 * Draws a popup table for one random-ability group by cloning a template row. OnOpen clears the
 * old rows, then appends a header, one row for each nonzero entry of the group, and last a row of
 * chances. Each row looks its own id up in the tables, so OnOpen hands over only ids. The columns
 * follow the grades, with index 0 standing for grade 1.
 */
#include "enhance/options/UIItemOptionRate.h"

#include "core/GameUtils.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/UIRect.h"
#include "flow/state/GameData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/items/ItemRows.h"

DEFINE_TYPE(OptionRate);
DEFINE_TYPE(UIItemOptionRate);

namespace {

Shared<_TABLE_RANDOM_ABILITY> RandomAbility(int32_t randomAbilityID) {
    return TableManager::instance().mTableRandomAbility.TryGetValue(static_cast<uint32_t>(randomAbilityID));
}

} // namespace

void OptionRate::ClearColumns() {
    for (size_t i = 0; i < textGrades.size(); ++i) {
        textGrades[i]->SetColor(GameData::GetGradeColor(static_cast<int32_t>(i) + 1));
        textGrades[i]->SetText("");
    }
}

void OptionRate::SetName() {
    textName->SetText("");
    for (size_t i = 0; i < textGrades.size(); ++i) {
        const int32_t grade = static_cast<int32_t>(i) + 1;
        textGrades[i]->SetColor(GameData::GetGradeColor(grade));
        textGrades[i]->SetText(GameData::GetGradeName(grade));
    }
}

void OptionRate::SetValue(int32_t randomAbilityID) {
    textName->SetText("");
    ClearColumns();
    const Shared<_TABLE_RANDOM_ABILITY> row = RandomAbility(randomAbilityID);
    const Shared<_TABLE_ABILITY_ORDER> order = row ? TableHelper::FindAbilityOrder(row->dwabilityIndex) : nullptr;
    // An id without a table row, or without an order row, leaves the line blank, because the name
    // and columns were emptied first.
    if (!order)
        return;
    textName->SetText(order->AbilityName());
    for (size_t i = 0; i < textGrades.size(); ++i)
        if (row->dwabilitycount.Has(i))
            textGrades[i]->SetText(order->GetString(row->dwabilitycount[i]));
}

void OptionRate::SetRate(int32_t randomAbilityID) {
    textName->SetText(Localize("UI_Info_szText_Random ability_3"));
    ClearColumns();
    const Shared<_TABLE_RANDOM_ABILITY> row = RandomAbility(randomAbilityID);
    if (!row || !TableHelper::FindAbilityOrder(row->dwabilityIndex))
        return;
    for (size_t i = 0; i < textGrades.size(); ++i)
        if (row->dwabilityrate.Has(i)) {
            // Rates are stored in hundredths of a percent, so 1250 is shown as 12.5 percent.
            const float percent = static_cast<float>(row->dwabilityrate[i]) * 0.01f;
            textGrades[i]->SetText(Format("{0}%", GameUtils::GetDigitNumber(static_cast<double>(percent))));
        }
}

void OptionRate::SetHeight(float offset) {
    // Padding alone would not do: a row of the kit is never lower than its least height.
    const Ref<UIRect> rect = UIRect::Of(Object());
    const float height = rect->Height() + offset;
    rect->SetMinHeight(height);
    rect->SetHeight(height);
}

void UIItemOptionRate::OnOpen(int32_t dwRanAbilityGroup) {
    baseOptionRate->Object()->SetActive(false);
    Object()->SetActive(true);
    // The rows below are only ever appended, so those of an earlier opening must go first.
    GameUtils::DestroyAllChild(group, baseOptionRate->Object());

    const auto row =
        TableManager::instance().mTableRandomAbilityGroup.TryGetValue(static_cast<uint32_t>(dwRanAbilityGroup));
    if (!row)
        return;
    const auto add = [this] {
        const Ref<OptionRate> rate = Instantiate(baseOptionRate, group);
        rate->Object()->SetActive(true);
        return rate;
    };
    Ref<OptionRate> last = add();
    last->SetName();
    for (const int32_t entry : row->dwGroup)
        if (entry != 0) {
            last = add();
            last->SetValue(entry);
        }
    // The gap goes under the last ability, or under the header when every entry is zero. Entries
    // 11, 0, 12 give a header and two ability rows, and the row of 12 grows.
    last->SetHeight(8);
    // The chances are read from the group's first entry alone and stand for the whole group.
    add()->SetRate(row->dwGroup.At(0));
}

void UIItemOptionRate::OnClose() {
    Object()->SetActive(false);
}
