#pragma once

#include "engine/widgets/Control.h"

#include <set>

class Text;
class Toggle;

/// Picks one of a list of texts. A tap opens a copy of `popup` in front of the whole canvas, with a copy of `item`
/// for each option, whose first Text shows it. While nothing is chosen, `placeholder` shows in place of `caption`.
class DropDown : public Control, public ClickHandler {
public:
    static constexpr int32_t kNone = -1;

    /// Fires within the call that changes the choice.
    Event<int32_t> changed;

    const std::vector<std::string>& Options() const { return options; }
    /// Keeps the chosen index if there still is such an option, and fires nothing.
    void SetOptions(std::vector<std::string> texts);

    /// A greyed-out option is shown and can't be chosen; its tap is reported as that of any greyed-out control.
    void SetOptionInteractable(int32_t index, bool interactable);
    bool IsOptionInteractable(int32_t index) const { return !greyed.contains(index); }
    /// The list's template, of which each opening makes a copy.
    const Ref<SceneObject>& Popup() const { return popup; }

    int32_t GetValue() const { return value; }
    /// Clamped to the options, or kNone.
    void SetValue(int32_t index);
    void SetValueSilently(int32_t index);

    bool IsOpen() const { return static_cast<bool>(backdrop); }
    void Open();
    void Close();
    /// Closes the list that opened last, which lies in front of everything else on its canvas. Gives whether one was
    /// open, so that the back key closes the list before the window below it.
    static bool CloseLastOpened();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddItems(const Ref<SceneObject>& list);
    void PlaceList(UIRect& list);

    std::vector<std::string> options;
    std::set<int32_t> greyed;
    int32_t value = 0;
    Ref<Text> caption;
    Ref<Text> placeholder;
    /// Kept hidden; `item` is somewhere below it.
    Ref<SceneObject> popup;
    Ref<Toggle> item;
    Ref<SceneObject> backdrop;

    REFLECT(DropDown, Control, FIELDS(options, value, caption, popup, item, changed), OPTIONAL_FIELDS(placeholder));
};
