#pragma once

#include "engine/Prelude.h"

class InputField;
enum class InputRefusal : int32_t;

/// Says, above its text box, what the box takes, whenever something that the player typed or pasted was left out:
/// letters and digits only, or no more than so many characters. The kit's text box has one.
class InputHint : public Component {
public:
    void Hide();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnRefused(InputRefusal refusal);
    /// Empty where the box has no rule to tell of.
    std::string Rule(InputRefusal refusal) const;

    Ref<InputField> field;

    REFLECT(InputHint, Component, OPERATIONS(Hide));
};
