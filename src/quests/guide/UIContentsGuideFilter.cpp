/*
 * Builds one switch per visible filter row of a tab group and keeps the chosen keys in a map by
 * group. OnOpen draws the switches from those keys, each switch edits them as it is flipped, and
 * OnButton passes them to the listener before hiding the window. GetFilterCount reads the same
 * map.
 */
#include "quests/guide/UIContentsGuideFilter.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"

DEFINE_TYPE(UIContentsGuideFilter);

void UIContentsGuideFilter::OnOpen(int32_t group) {
    // The template is switched off before the active children of the list are cleared; each copy
    // is switched on by itself below.
    baseToggle->Object()->SetActive(false);
    GameUtils::DestroyActiveChild(parentAbility);
    tabGroup = group;
    std::vector<int32_t>& chosen = filters[tabGroup];
    for (const Shared<_TABLE_CONTENTS_GUIDE_FILTER>& row :
         TableManager::instance().mTableContentsGuideFilter.Values()) {
        if (!row || row->dwTab != tabGroup || row->dwVisible != 1)
            continue;
        const Ref<Toggle> toggle = Instantiate(baseToggle, parentAbility);
        toggle->Object()->SetName(Format("filter_{0}", row->dwID));
        toggle->Object()->SetActive(true);
        const auto key = static_cast<int32_t>(row->dwID);
        // Set silently and before the listener is added, so drawing a stored choice does not edit
        // the list.
        toggle->SetIsOnSilently(std::ranges::find(chosen, key) != chosen.end());
        if (const Ref<Text> label = toggle->GetComponentInChildren<Text>(Inactive::Include))
            label->SetText(row->Title());
        toggle->changed.AddListener([self = Ref(this), group, key](bool isOn) {
            if (!self)
                return;
            std::vector<int32_t>& keys = self->filters[group];
            // Erasing first keeps a key in the list at most once. Keys stand in the order chosen:
            // with 3 and 5 chosen, switching 3 off and on gives 5, 3.
            std::erase(keys, key);
            if (isOn)
                keys.push_back(key);
        });
    }
    Object()->SetActive(true);
}

void UIContentsGuideFilter::OnButton() {
    onCondition(filters[tabGroup]);
    Object()->SetActive(false);
}

void UIContentsGuideFilter::OnClose() {
    Object()->SetActive(false);
}

int32_t UIContentsGuideFilter::GetFilterCount(int32_t group) const {
    // Looks the group up without adding an empty entry for it; a group never opened counts 0.
    const auto keys = filters.find(group);
    return keys != filters.end() ? static_cast<int32_t>(keys->second.size()) : 0;
}
