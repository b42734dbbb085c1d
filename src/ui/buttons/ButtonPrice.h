#pragma once

#include "engine/Prelude.h"

#include <any>

class Button;
class Image;
class Text;

/// A button that shows either a text or a price, with a cover for when it is of no more use.
class ButtonPrice : public Component {
public:
    void SetText(bool showButton, bool enabledButton, bool showDisable, std::string_view textString);
    /// No price is shown without a `priceItem`. With `payment`, see UpdatePayment().
    void SetPrice(bool showButton, bool enabledButton, bool showDisable, int32_t priceItem, int64_t price, bool payment,
                  bool have, bool unitNumber);
    /// Greys the button out when the player can't pay. With `showHaveValue` the price reads "held / price".
    void UpdatePayment(int32_t priceItem, int64_t price, bool showHaveValue);
    void UpdateDisable(bool bShow);
    void OnButton() { onButton(this); }

    Callback<Ref<ButtonPrice>> onButton;
    Ref<Button> button;
    /// The owner's, for whatever it likes.
    std::any data;

private:
    void Show(bool showButton, bool enabledButton, bool showDisable, bool showText, bool showPrice);

    Ref<Text> text;
    /// What holds the next two, if they have a face of their own.
    Ref<SceneObject> goPrice;
    Ref<Image> iconPrice;
    Ref<Text> textPrice;
    Ref<SceneObject> goDisable;

    REFLECT(ButtonPrice, Component, FIELDS(button, text), OPTIONAL_FIELDS(goPrice, iconPrice, textPrice, goDisable),
            OPERATIONS(OnButton));
};
