/*
 * Lets the player set up an automatic reroll: a target grade, a limited choice of abilities and
 * whether all slots count. OnOpen shows the price against what the player owns and builds one
 * toggle for each known ability of the group; the toggles keep the list of chosen abilities
 * current. The start button hands grade, list and switch to onCondition. Closing keeps the choice,
 * and reopening for the same group brings it back.
 */
#include "enhance/options/UIItemOptionAuto.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/items/ItemRows.h"

DEFINE_TYPE(UIItemOptionAuto);

namespace {

constexpr int32_t kGrades[] = {5, 6};

} // namespace

void UIItemOptionAuto::OnCreate() {
    if (textGrades.size() >= 2) {
        // The first choice is worded as grade 5 or more, the second as grade 6 by itself.
        textGrades[0]->SetText(Localize("UI_OrMore", GameData::GetGradeName(kGrades[0])));
        textGrades[1]->SetText(GameData::GetGradeName(kGrades[1]));
    }
}

void UIItemOptionAuto::OnOpen(int32_t group, int32_t costItem, int64_t costValue) {
    // The template must be inactive before DestroyActiveChild runs below, which goes by active
    // children; the copies are switched on one by one.
    baseToggle->Object()->SetActive(false);
    const auto row = TableManager::instance().mTableRandomAbilityGroup.Find(static_cast<uint32_t>(group));
    if (!row)
        return;
    Object()->SetActive(true);
    Object()->SetAsLastSibling();

    GameData::SetIcon(iconCost, TableHelper::ItemIconID(costItem));
    const int64_t owned = GameData::Inst()->UserData()->llPoint.At(TableHelper::ItemPoint(costItem));
    textCost->SetText(Format(
        "{0} / {1}",
        Format("<color=\"{0}\">{1}</color>", owned < costValue ? "red" : "white", GameUtils::GetUnitNumber(owned)),
        GameUtils::GetDigitNumber(costValue)));
    // Owning exactly the price is enough: at a price of 300, 250 shows red and disables the
    // button, 300 shows white and enables it.
    button->SetInteractable(owned >= costValue);

    // The same group keeps its toggles and choices; only the price above is refreshed.
    if (group == dwRanAbilityGroup)
        return;
    dwRanAbilityGroup = group;
    GameUtils::DestroyActiveChild(parentAbility);
    list = SharedList<int32_t>::Make();
    ShowCount();
    for (const int32_t entry : row->dwGroup) {
        const auto random =
            entry != 0 ? TableManager::instance().mTableRandomAbility.Find(static_cast<uint32_t>(entry)) : nullptr;
        const auto order = random ? TableHelper::FindAbilityOrder(random->dwabilityIndex) : nullptr;
        if (!order)
            continue;
        const Ref<Toggle> toggle = Instantiate(baseToggle, parentAbility);
        toggle->Object()->SetName(FormatValue(entry));
        toggle->Object()->SetActive(true);
        toggle->SetIsOnSilently(false);
        if (const Ref<Text> label = toggle->GetComponentInChildren<Text>())
            label->SetText(order->AbilityName());
        // The ability id is copied into the listener, which outlives this loop.
        toggle->changed.AddListener([self = Ref(this), toggle, ability = random->dwabilityIndex](bool isOn) {
            if (self)
                self->OnAbilityChanged(toggle, ability, isOn);
        });
    }
}

void UIItemOptionAuto::OnAbilityChanged(const Ref<Toggle>& toggle, int32_t abilityID, bool isOn) {
    // At the limit the toggle is switched back silently, so that undoing the click does not arrive
    // here as another change.
    if (isOn && list.Count() >= MAX_COUNT) {
        toggle->SetIsOnSilently(false);
    } else if (isOn) {
        list.Add(abilityID);
    } else {
        list.RemoveIf([&](int32_t chosen) { return chosen == abilityID; });
    }
    ShowCount();
}

void UIItemOptionAuto::ShowCount() {
    textCount->SetText(Localize("IG_string_szText_156", list.Count(), MAX_COUNT));
}

void UIItemOptionAuto::OnGradeChanged(int32_t nGrade) {
    grade = nGrade;
}

void UIItemOptionAuto::OnButtonAuto() {
    // The view closes even if no handler is set.
    if (onCondition)
        onCondition(grade, list, toggleAllSlot->IsOn());
    Object()->SetActive(false);
}

void UIItemOptionAuto::OnClose() {
    Object()->SetActive(false);
}
