/*
 * Fills one button in several layouts. Each SetData variant starts from Clear, turns on the title
 * or one of the two cost groups, and leaves the amount, its colour and the greying to UpdateCost
 * where there is a cost. UpdateCost writes both cost labels, so it needn't know which layout is
 * on.
 */
#include "ui/buttons/ButtonData.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "tables/TableHelper.h"
#include "ui/Controls.h"
#include "ui/buttons/Payment.h"
#include "ui/hints/GreyedHint.h"

DEFINE_TYPE(ButtonData);

namespace {

void ShowItemIcon(const Ref<Image>& icon, int32_t item) {
    if (icon)
        GameData::SetIcon(icon, TableHelper::ItemIconID(item));
}

} // namespace

void ButtonData::Clear() {
    ShowProblem(false);
    button->SetInteractable(true);
    GreyedHint::Say(button, {});
    GameUtils::SetActive(text, false);
    GameUtils::SetActive(goCost1, false);
    GameUtils::SetActive(goCost2, false);
    for (const Ref<Image>& icon : {iconCost1, iconCost2})
        if (icon)
            icon->SetSprite(nullptr);
    for (const Ref<Text>& label : {textCost1, text1, textCost2})
        Controls::SetText(label, "");
}

void ButtonData::SetData(std::string_view title) {
    Clear();
    GameUtils::SetActive(text, true);
    text->SetText(title);
}

void ButtonData::SetData1(std::string_view title, int32_t costItem, int64_t cost) {
    Clear();
    GameUtils::SetActive(goCost1, true);
    Controls::SetText(text1, title);
    ShowItemIcon(iconCost1, costItem);
    UpdateCost(costItem, cost, false);
}

void ButtonData::SetData2(int32_t costItem, int64_t cost) {
    Clear();
    GameUtils::SetActive(goCost2, true);
    ShowItemIcon(iconCost2, costItem);
    UpdateCost(costItem, cost, false);
}

void ButtonData::SetData2(std::string_view atlasName, std::string_view spriteName, std::string_view title) {
    Clear();
    GameUtils::SetActive(goCost2, true);
    if (textCost2) {
        textCost2->SetText(title);
        textCost2->SetAlign(TextAlign::Center);
    }
    if (iconCost2)
        GameData::SetAtlasImage(iconCost2, atlasName, spriteName);
}

void ButtonData::SetData3(std::string_view title, int32_t costItem, int64_t cost) {
    SetData(title);
    // The cost groups stay off after SetData, so the cost shows only in the greying and its hint.
    UpdateCost(costItem, cost, false);
}

void ButtonData::UpdateText(std::string_view title) {
    Controls::SetText(text, title);
    Controls::SetText(text1, title);
}

void ButtonData::UpdateCost(int32_t costItem, int64_t cost, bool bHave) {
    // Without a player there is no payment: the bare amount is shown and the button is left
    // usable.
    const std::optional<Payment> payment = Payment::Of(costItem, cost);
    const std::string amount = Payment::AmountText(cost, bUnitCost);
    // Holding 1200 towards a cost of 5000, `bHave` gives "1.2K / 5,000", whatever bUnitCost says.
    for (const Ref<Text>& label : {textCost1, textCost2})
        Controls::SetText(label, payment ? payment->Describe(amount, bHave) : amount);
    // Set both ways, so a call after the player has earned enough takes the grey back. An owner
    // that greys the button for a reason of its own must do so after this.
    button->SetInteractable(!payment || payment->IsEnough());
    GreyedHint::Say(button, payment ? payment->Shortfall(costItem) : std::string());
}

void ButtonData::ShowProblem(bool bShow) {
    GameUtils::SetActive(problem, bShow);
}
