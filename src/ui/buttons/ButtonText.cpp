/*
 * Resets a titled button: Clear makes it usable and hides its twin, and SetData does so before
 * showing the title.
 */
#include "ui/buttons/ButtonText.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"

DEFINE_TYPE(ButtonText);

void ButtonText::Clear() {
    button->SetInteractable(true);
    GameUtils::SetActive(buttonDisable, false);
}

void ButtonText::SetData(std::string_view title) {
    Clear();
    GameUtils::SetActive(text, true);
    text->SetText(title);
}
