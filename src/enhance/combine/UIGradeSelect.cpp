/*
 * Lets the player pick grades with toggles and hands the choice to the owner's callback. OnOpen()
 * stores the callback and presets the toggles, a change runs OnValueChanged(), and OnButton()
 * delivers the result. Both go through Choice(), so the confirm button is enabled by the same rule
 * that decides what is delivered.
 */
#include "enhance/combine/UIGradeSelect.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"

DEFINE_TYPE(UIGradeSelect);

void UIGradeSelect::OnCreate() {
    for (const Ref<Toggle>& toggle : toggles)
        toggle->changed.AddListener(Bind(this, &UIGradeSelect::OnValueChanged));
}

bool UIGradeSelect::IsShown(size_t index) const {
    return index < toggles.size() && toggles[index]->Object()->ActiveSelf();
}

void UIGradeSelect::OnOpen(std::string_view title, std::string_view message, std::string_view buttonText, int32_t mask,
                           Chosen chosen) {
    textTitle->SetText(title);
    textMessage->SetText(message);
    textButton->SetText(buttonText);
    action = std::move(chosen);
    // Bit i stands for toggle i: if only the first three take taps, 0 becomes 1 + 2 + 4 = 7.
    if (mask == 0)
        for (size_t i = 0; i < toggles.size(); ++i)
            if (toggles[i]->Interactable())
                mask |= 1 << i;
    for (size_t i = 0; i < toggles.size(); ++i)
        toggles[i]->SetIsOn(toggles[i]->Interactable() && (mask & (1 << i)) != 0);
    // Called directly, since the presets may change no toggle, and the button has to match them
    // even then.
    OnValueChanged(true);
    Object()->SetActive(true);
}

void UIGradeSelect::OnClose() {
    Object()->SetActive(false);
}

void UIGradeSelect::ShowBlueGreen(bool bShow) {
    if (kBlueGreen < toggles.size())
        toggles[kBlueGreen]->Object()->SetActive(bShow);
}

void UIGradeSelect::ShowMiracle(bool bShow) {
    if (kMiracle < toggles.size())
        toggles[kMiracle]->Object()->SetActive(bShow);
}

void UIGradeSelect::SetGradeInteractable(int32_t grade, bool interactable) {
    if (InRange(grade - 1, toggles.size()))
        toggles[static_cast<size_t>(grade - 1)]->SetInteractable(interactable);
}

std::pair<std::vector<uint8_t>, int32_t> UIGradeSelect::Choice() const {
    std::vector<uint8_t> flags(toggles.size(), 0);
    int32_t mask = 0;
    // Grades 1 and 3 on give the flags 1, 0, 1, then zeros, and the mask 1 + 4 = 5.
    for (size_t i = 0; i < toggles.size(); ++i)
        if (IsShown(i) && toggles[i]->IsOn()) {
            flags[i] = 1;
            mask |= 1 << i;
        }
    return {flags, mask};
}

void UIGradeSelect::OnValueChanged(bool /*bToggle*/) {
    button->SetInteractable(Choice().second != 0);
}

void UIGradeSelect::OnButton() {
    if (!action)
        return;
    // Read afresh at the press, so a toggle hidden since the last change is left out.
    const auto [flags, mask] = Choice();
    if (mask != 0)
        action(flags, mask);
}
