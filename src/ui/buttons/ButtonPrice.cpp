/*
 * Shows a text or a price on one button. SetText and SetPrice both go through Show, which turns
 * each part on or off, and fill in the parts afterwards. UpdatePayment comes last, since it may
 * overrule the state that Show gave the button.
 */
#include "ui/buttons/ButtonPrice.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "tables/TableHelper.h"
#include "ui/buttons/Payment.h"
#include "ui/hints/GreyedHint.h"

DEFINE_TYPE(ButtonPrice);

void ButtonPrice::SetText(bool showButton, bool enabledButton, bool showDisable, std::string_view textString) {
    Show(showButton, enabledButton, showDisable, /*showText=*/!textString.empty(), /*showPrice=*/false);
    text->SetText(textString);
}

void ButtonPrice::SetPrice(bool showButton, bool enabledButton, bool showDisable, int32_t priceItem, int64_t price,
                           bool payment, bool have, bool unitNumber) {
    Show(showButton, enabledButton, showDisable, /*showText=*/false, /*showPrice=*/priceItem > 0);
    if (priceItem <= 0)
        return;
    if (iconPrice)
        GameData::SetIcon(iconPrice, TableHelper::ItemIconID(priceItem));
    if (textPrice)
        textPrice->SetText(Payment::AmountText(price, unitNumber));
    if (payment)
        UpdatePayment(priceItem, price, have);
}

void ButtonPrice::UpdatePayment(int32_t priceItem, int64_t price, bool showHaveValue) {
    const std::optional<Payment> payment = Payment::Of(priceItem, price);
    if (!payment)
        return;
    // The label's own text is the cost to be coloured, so the amount has to be written first, as
    // SetPrice does.
    if (textPrice)
        textPrice->SetText(payment->Describe(textPrice->GetText(), showHaveValue));
    // With `showHaveValue` the button follows the balance both ways, over `enabledButton` too.
    // Without it, a price that can be paid leaves the button as it was.
    if (showHaveValue || !payment->IsEnough()) {
        button->SetInteractable(payment->IsEnough());
        GreyedHint::Say(button, payment->Shortfall(priceItem));
    }
}

void ButtonPrice::UpdateDisable(bool bShow) {
    GameUtils::SetActive(goDisable, bShow);
}

void ButtonPrice::Show(bool showButton, bool enabledButton, bool showDisable, bool showText, bool showPrice) {
    Object()->SetActive(true);
    GameUtils::SetActive(button, showButton);
    // A hidden button keeps its state and its hint.
    if (showButton) {
        button->SetInteractable(enabledButton);
        GreyedHint::Say(button, {});
    }
    UpdateDisable(showDisable);
    GameUtils::SetActive(text, showText);
    GameUtils::SetActive(goPrice, showPrice);
    // Icon and label are switched singly as well, since `goPrice` is optional.
    GameUtils::SetActive(iconPrice, showPrice);
    GameUtils::SetActive(textPrice, showPrice);
}
