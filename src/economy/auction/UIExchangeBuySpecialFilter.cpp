/*
 * Builds toggles for the abilities that figures can roll and tests listings against what is
 * ticked. The toggles write Grades, SlotCount and SelectAbilities as they change, but GradeCount
 * and Default are worked out in OnClose, which then tells onClose whether everything passes. The
 * choice is static, so Check needs no instance and all instances share it; OnDestroy resets it.
 */
#include "economy/auction/UIExchangeBuySpecialFilter.h"

#include "core/GameUtils.h"
#include "engine/base/StableSort.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "protocol/EquipSlotTool.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/items/ItemRows.h"

DEFINE_TYPE(UIExchangeBuySpecialFilter);

using namespace Zelqor;

namespace {

void AddOnce(std::vector<int32_t>& ids, int32_t id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
}

/// Every ability that a figure's special abilities can roll, by the rank in which the game lists abilities.
std::vector<std::pair<int32_t, int32_t>> FigureAbilities() {
    // Goes from figure items to their ability rows, from there to random groups, and from the
    // groups to ability ids. Items may share groups and groups may share abilities, so AddOnce
    // keeps each once; rows that are not found are skipped.
    TableManager& tables = TableManager::instance();
    std::vector<int32_t> groups;
    for (const Shared<_TABLE_ITEM>& item : tables.mTableItem.Values()) {
        if (!item || !EquipSlotTool::IsFigure(item->dwEquipItemType))
            continue;
        const Shared<_TABLE_ITEM_ABILITY> abilities = tables.mTableItemAbility.Find(item->dwItemAbilityIndex);
        if (!abilities)
            continue;
        for (const _TABLE_ITEM_ABILITY::SpecialAbility& entry : abilities->SpAbility)
            if (entry.dwRanID != 0)
                AddOnce(groups, entry.dwRanID);
    }
    std::vector<int32_t> abilityIDs;
    for (const int32_t group : groups) {
        const auto row = tables.mTableRandomAbilityGroup.Find(static_cast<uint32_t>(group));
        if (!row)
            continue;
        for (const int32_t entry : row->dwGroup)
            if (entry != 0)
                if (const auto random = tables.mTableRandomAbility.Find(static_cast<uint32_t>(entry)))
                    AddOnce(abilityIDs, random->dwabilityIndex);
    }
    std::vector<std::pair<int32_t, int32_t>> ranked;
    for (const int32_t id : abilityIDs) {
        const auto order = TableHelper::FindAbilityOrder(id);
        // An ability without an order row gets rank 0 here and no toggle later.
        ranked.emplace_back(order ? order->show : 0, id);
    }
    // Pairs compare by rank and then by id, so equal ranks come out in id order.
    StableSort(ranked, std::less<>());
    return ranked;
}

} // namespace

void UIExchangeBuySpecialFilter::OnOpen() {
    Object()->SetActive(true);
    // The exchange marks the toggles as built and gives the old value, so they are made on the
    // first opening only and keep their ticks afterwards.
    if (!std::exchange(built, true))
        BuildAbilityToggles();
}

void UIExchangeBuySpecialFilter::BuildAbilityToggles() {
    baseToggle->Object()->SetActive(false);
    GameUtils::DestroyActiveChild(scrollRect->Content()->Object());
    for (const auto& [rank, ability] : FigureAbilities()) {
        const auto order = TableHelper::FindAbilityOrder(ability);
        if (!order)
            continue;
        const Ref<Toggle> toggle = Instantiate(baseToggle, scrollRect->Content()->Object());
        toggle->Object()->SetActive(true);
        toggle->Object()->SetName(Format("{0} {1}", rank, ability));
        toggle->SetIsOnSilently(false);
        if (const Ref<Text> label = toggle->GetComponentInChildren<Text>())
            label->SetText(order->AbilityName());
        toggle->changed.AddListener([self = Ref(this), ability](bool isOn) {
            if (self)
                self->OnAbilityToggled(ability, isOn);
        });
    }
}

void UIExchangeBuySpecialFilter::OnAbilityToggled(int32_t abilityID, bool isOn) {
    if (isOn)
        AddOnce(SelectAbilities, abilityID);
    else
        std::erase(SelectAbilities, abilityID);
}

void UIExchangeBuySpecialFilter::OnClose() {
    Object()->SetActive(false);
    // Each ticked grade adds 1: grades 4 and 6 give 2. Default needs no grade, no ability and a
    // SlotCount of 1, since asking for two matches already narrows the market.
    GradeCount = static_cast<int32_t>(Grades[4]) + static_cast<int32_t>(Grades[5]) + static_cast<int32_t>(Grades[6]);
    Default = GradeCount == 0 && SlotCount == 1 && SelectAbilities.empty();
    if (onClose)
        onClose(Default);
}

void UIExchangeBuySpecialFilter::OnToggleGrade4(bool isOn) {
    Grades[4] = isOn;
}

void UIExchangeBuySpecialFilter::OnToggleGrade5(bool isOn) {
    Grades[5] = isOn;
}

void UIExchangeBuySpecialFilter::OnToggleGrade6(bool isOn) {
    Grades[6] = isOn;
}

void UIExchangeBuySpecialFilter::OnToggleSlot1(bool isOn) {
    // The off event is ignored; the count changes when a toggle goes on, here or in OnToggleSlot2.
    if (isOn)
        SlotCount = 1;
}

void UIExchangeBuySpecialFilter::OnToggleSlot2(bool isOn) {
    if (isOn)
        SlotCount = 2;
}

bool UIExchangeBuySpecialFilter::Check(const Struct::_RANDOM_ABILITY& randomAbility) {
    if (randomAbility.nIndex == 0)
        return false;
    if (GradeCount != 0) {
        // A grade from outside the range is of no grade that can be ticked.
        const int64_t grade = randomAbility.nGrade;
        if (grade < 0 || grade >= static_cast<int64_t>(Grades.size()) || !Grades[static_cast<size_t>(grade)])
            return false;
    }
    // Grade and ability must both fit the same entry; an empty choice of either admits any.
    return SelectAbilities.empty() ||
           std::find(SelectAbilities.begin(), SelectAbilities.end(), randomAbility.nIndex) != SelectAbilities.end();
}

bool UIExchangeBuySpecialFilter::Check(const Shared<Struct::_AUCTION_DATA>& auctionData) {
    if (Default)
        return true;
    if (!auctionData || !auctionData->figuredata)
        return false;
    // Counts the entries that fit by themselves. With only grade 5 ticked and SlotCount 2, a
    // figure with grades 5, 5 and 4 matches twice and passes; one with 5, 4 and 4 matches once and
    // fails.
    int32_t matched = 0;
    for (const Shared<Struct::_RANDOM_ABILITY>& entry : auctionData->figuredata->SpecialAbility)
        if (entry && Check(*entry))
            ++matched;
    return auctionData->figuredata->SpecialAbility.Count() > 0 && matched >= SlotCount;
}

void UIExchangeBuySpecialFilter::ResetSettings() {
    Default = true;
    GradeCount = 0;
    Grades.fill(false);
    SlotCount = 1;
    SelectAbilities.clear();
}

void UIExchangeBuySpecialFilter::OnDestroy() {
    // The static choice would otherwise carry over to the next popup, whose ability toggles start
    // off.
    ResetSettings();
}
