/*
 * Shows a feature's ability totals in a popup, one row for each ability, keeping the rows of an
 * earlier filling and cloning the hidden template only when there are too few. A caller sums its
 * values into an `Abilities` list and passes it to the static `SetData`, which fetches and opens
 * the popup and hands over to the member `SetData`. From then on `OnUpdate` watches the parent
 * window.
 */
#include "growth/stats/InterTakeAbility.h"

#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/UIRect.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/rows/hero/AbilityRows.h"

DEFINE_TYPE(InterTakeAbility);

void InterTakeAbility::Abilities::Add(int32_t ability, int64_t value) {
    // A linear search keeps the order of first adding: (7, 10), (3, 5), (7, 2) ends as (7, 12),
    // (3, 5).
    const auto entry = std::ranges::find(entries, ability, &std::pair<int32_t, int64_t>::first);
    if (entry == entries.end())
        entries.emplace_back(ability, value);
    else
        entry->second += value;
}

void InterTakeAbility::SetData(const Abilities& dicAbility, std::string_view message, const Ref<InterBase>& parent) {
    const Ref<InterTakeAbility> popup = UGUIManager::GetUI<InterTakeAbility>();
    if (!popup)
        return;
    popup->OnOpen();
    // Replaced at each opening, so that a popup reused for another window no longer follows the
    // one before.
    popup->uiParent = parent;
    popup->SetData(dicAbility, message);
}

void InterTakeAbility::OnCreate() {
    goBaseItem->SetActive(false);
}

void InterTakeAbility::SetData(const Abilities& dicAbility, std::string_view message) {
    // Without a heading of its own, the bar says what the lines are rather than stand empty.
    txtMessage->SetText(message.empty() ? Localize("UI_take_ability_title") : std::string(message));

    const Ref<SceneObject> container = trLayoutGroup->Object();
    std::vector<Ref<SceneObject>> rows = container->Children();
    // The template is no row: left in the list it would be filled and shown itself, and later
    // copies would be made from a filled one.
    std::erase(rows, goBaseItem);
    while (rows.size() < dicAbility.size())
        rows.push_back(goBaseItem->Instantiate(container));
    // Surplus rows are kept for a longer list: with five rows and three abilities, rows 3 and 4
    // are hidden.
    for (size_t i = dicAbility.size(); i < rows.size(); ++i)
        rows[i]->SetActive(false);

    txtNoAbility->Object()->SetActive(dicAbility.empty());
    if (dicAbility.empty())
        return;

    size_t n = 0;
    for (const auto& [ability, value] : dicAbility) {
        const Ref<SceneObject>& row = rows[n++];
        const auto order = TableHelper::FindAbilityOrder(ability);
        // A row without its ability stays hidden in its place, so that the later ones keep theirs.
        row->SetActive(order != nullptr);
        if (!order)
            continue;
        const std::vector<Ref<Text>> texts = row->GetComponentsInChildren<Text>(Inactive::Include);
        if (texts.size() < 2)
            continue;
        texts[0]->SetText(order->AbilityName());
        texts[1]->SetText(order->GetString(static_cast<double>(value)));
    }
    trLayoutGroup->SetAnchoredPosition({});
}

void InterTakeAbility::OnUpdate() {
    if (uiParent && !uiParent->IsOpened())
        OnClose();
}
