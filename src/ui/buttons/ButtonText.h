#pragma once

#include "engine/Prelude.h"

class Button;
class Text;

/// A button with a title, and perhaps a twin for its owner to show while it can't be used.
class ButtonText : public Component {
public:
    /// Usable, with the twin hidden.
    void Clear();
    void SetData(std::string_view title);

    Ref<Button> button;
    Ref<Button> buttonDisable;
    Ref<Text> text;
    Ref<Text> textDisable;

    REFLECT(ButtonText, Component, FIELDS(button, text), OPTIONAL_FIELDS(buttonDisable, textDisable));
};
