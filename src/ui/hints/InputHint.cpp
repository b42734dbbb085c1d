/*
 * Shows the text box's rule when input is refused, and takes it away after a while, when the box
 * loses focus or when the component is disabled. OnCreate connects the box's events to OnRefused
 * and Hide, and Rule chooses the words.
 */
#include "ui/hints/InputHint.h"

#include "engine/widgets/controls/InputField.h"
#include "tables/TableHelper.h"
#include "ui/hints/InterTooltip.h"

DEFINE_TYPE(InputHint);

namespace {

constexpr float kShownSeconds = 3;

} // namespace

void InputHint::OnCreate() {
    field = GetComponent<InputField>();
    if (!field)
        return Log::Error("An InputHint needs an InputField beside it on {0}", Object()->Path());
    field->refused.AddListener(Bind(this, &InputHint::OnRefused));
    field->blurred.AddListener([self = Ref(this)](const std::string&) { self->Hide(); });
}

void InputHint::OnDisable() {
    Hide();
}

void InputHint::OnRefused(InputRefusal refusal) {
    const std::string rule = Rule(refusal);
    if (rule.empty())
        return;
    InterTooltip::ShowTextAtEdge(Object(), rule);
    // Each refusal starts the time anew: with refusals at 0 and 2 seconds the hint goes at 5, not
    // at 3.
    CancelInvoke();
    Invoke("Hide", kShownSeconds);
}

void InputHint::Hide() {
    CancelInvoke();
    InterTooltip::HideFor(Object());
}

std::string InputHint::Rule(InputRefusal refusal) const {
    // Asked first, since the limit can be hit with any content type.
    if (refusal == InputRefusal::TooLong)
        return Format(TableHelper::GetLocalization("UI_input_tooLong"), field->CharacterLimit());
    switch (field->ContentType()) {
    case InputContentType::Integer: return TableHelper::GetLocalization("UI_input_integer");
    case InputContentType::Decimal: return TableHelper::GetLocalization("UI_input_decimal");
    case InputContentType::Alphanumeric: return TableHelper::GetLocalization("UI_input_alphanumeric");
    case InputContentType::Name: return TableHelper::GetLocalization("UI_input_name");
    // Only a line break or the like, or whatever the field's own validator turned down, which its owner tells of.
    default: return {};
    }
}
