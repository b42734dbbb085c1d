/*
 * Copies a title filter record into toggles and, on confirmation, copies the toggles back into the
 * same record. Open must run first, because it supplies the title type, the record and the
 * callback that the other methods use. It fills the fixed grade and activation toggles, then
 * builds one toggle per reward ability. The pairs in dicAbility link each built toggle to its
 * ability id, and OnClickConfirm reads them.
 */
#include "quests/titles/UITitleFilter.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/world/QuestRows.h"

DEFINE_TYPE(UITitleFilter);

void UITitleFilter::Open(int32_t type, InterTitle::FilterInfo* info, Callback<> callback) {
    Object()->SetActive(true);
    titleType = type;
    filterInfo = info;
    OnSetFilter = std::move(callback);
    // Bit n of the grade mask belongs to toggle n: a mask of 5 (binary 101) switches on toggles 0
    // and 2.
    for (size_t grade = 0; grade < tglGrade.size(); ++grade)
        tglGrade[grade]->SetIsOnSilently((info->grade & (1 << grade)) != 0);
    if (InRange(info->acquired, tglAcquired.size()))
        tglAcquired[static_cast<size_t>(info->acquired)]->SetIsOnSilently(true);
    SetAbilityList();
}

void UITitleFilter::SetAbilityList() {
    // The template goes inactive before the active children are destroyed, so the clearing passes
    // it over.
    goBaseAbilityNode->SetActive(false);
    GameUtils::DestroyActiveChild(trLayoutGroup);
    dicAbility.clear();
    std::vector<int32_t> abilities;
    // Several titles may reward the same ability, so each id is taken once, in the order of its
    // first row.
    for (const Shared<_TABLE_TITLE>& row : TableManager::instance().mTableTitle.Values())
        if (row && row->dwTitleType == titleType && row->dwRewardAbility != 0 &&
            std::ranges::find(abilities, row->dwRewardAbility) == abilities.end())
            abilities.push_back(row->dwRewardAbility);
    GameUtils::SetActive(goMessageEmpty, abilities.empty());
    for (const int32_t id : abilities) {
        const Shared<_TABLE_ABILITY_ORDER> ability = TableHelper::FindAbilityOrder(id);
        if (!ability)
            continue;
        const Ref<SceneObject> copy = goBaseAbilityNode->Instantiate(trLayoutGroup);
        copy->SetName(Format("ability_{0}", id));
        copy->SetActive(true);
        const Ref<Toggle> toggle = copy->GetComponent<Toggle>();
        if (!toggle)
            continue;
        toggle->SetIsOnSilently(std::ranges::find(filterInfo->abilities, id) != filterInfo->abilities.end());
        // Only ids with a toggle are entered here, so a confirmation drops a stored id that has
        // none.
        dicAbility.emplace_back(id, toggle);
        if (const Ref<Text> label = copy->GetComponentInChildren<Text>(Inactive::Include))
            label->SetText(ability->AbilityName());
    }
}

void UITitleFilter::OnClickConfirm() {
    if (filterInfo) {
        filterInfo->grade = 0;
        for (size_t grade = 0; grade < tglGrade.size(); ++grade)
            if (tglGrade[grade]->IsOn())
                filterInfo->grade |= 1 << grade;
        filterInfo->acquired = 0;
        for (size_t index = 0; index < tglAcquired.size(); ++index)
            if (tglAcquired[index]->IsOn())
                filterInfo->acquired = static_cast<int32_t>(index);
        filterInfo->abilities.clear();
        for (const auto& [id, toggle] : dicAbility)
            if (toggle && toggle->IsOn())
                filterInfo->abilities.push_back(id);
    }
    Object()->SetActive(false);
    // The callback comes after the record is written, so it reads the new choice.
    OnSetFilter();
}

void UITitleFilter::OnClose() {
    Object()->SetActive(false);
}
