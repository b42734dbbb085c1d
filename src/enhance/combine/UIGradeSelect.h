#pragma once

#include "engine/Prelude.h"

class Button;
class Text;
class Toggle;

/// Asks which grades an automatic run works on: one toggle per grade, toggle i for grade i + 1, and a confirm button.
/// It is part of its owner's layout; the owner shows it, and hides it when it likes.
class UIGradeSelect : public Component {
public:
    /// One byte per toggle, 1 for a chosen grade; bit i of the mask for grade i + 1.
    using Chosen = Callback<const std::vector<uint8_t>& /*flags*/, int32_t /*mask*/>;

    /// A mask of 0 chooses every toggle that takes taps.
    void OnOpen(std::string_view title, std::string_view message, std::string_view buttonText, int32_t mask,
                Chosen action);
    void OnClose();
    /// The toggles of grade 7 (blue-green) and grade 8 (miracle). A hidden toggle is never chosen.
    void ShowBlueGreen(bool bShow);
    void ShowMiracle(bool bShow);
    /// A grade whose toggle takes no taps is never chosen, not even by a mask of 0.
    void SetGradeInteractable(int32_t grade, bool interactable);
    void OnValueChanged(bool bToggle);
    /// Hands over the shown toggles that are on; with none, nothing.
    void OnButton();

    /// The flags and the mask of the shown toggles that are on.
    std::pair<std::vector<uint8_t>, int32_t> Choice() const;

private:
    static constexpr size_t kBlueGreen = 6;
    static constexpr size_t kMiracle = 7;

    void OnCreate() override;
    bool IsShown(size_t index) const;

    Ref<Text> textTitle;
    Ref<Text> textMessage;
    Ref<Text> textButton;
    Ref<Button> button;
    std::vector<Ref<Toggle>> toggles;
    Chosen action;

    REFLECT(UIGradeSelect, Component, FIELDS(textTitle, textMessage, textButton, button, toggles),
            OPERATIONS(OnValueChanged, OnButton, OnClose));
};
